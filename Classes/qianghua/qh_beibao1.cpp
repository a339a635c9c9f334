/*
 * Lists the pets that can be enhanced, leaving out those of kSnackRace, and starts each visit with
 * no food chosen.
 */
#include "qianghua/qh_beibao1.h"

#include "CData.h"
#include "rules/GrowthRules.h"

void qh_beibao1Layer::bind(eng::Binder& layout) {
    bindGrowthGrid(layout, "choose00", "choose01", "choose05");
    setCells({.wholeGaps = true});
}

void qh_beibao1Layer::onLoaded() {
    // Food ticked for an earlier base must not carry over.
    gameData().materialPets.clear();
    showPetGrid("qianghua_01");
}

bool qh_beibao1Layer::isEligible(const heroItemData& pet) const {
    return pet.race != kSnackRace;
}

void qh_beibao1Layer::ItemSort() {
    playClick();
    PetGridScreen::ItemSort();
}

void qh_beibao1Layer::showGuide() {
    if (stepDue(9003, 9002))
        pointAtStarter(9003, {90, 6});
}
