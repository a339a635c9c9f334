/*
 * Offers the pets that can evolve in a grid and steers the tutorial from there, either to the
 * starter pet or on to battle.
 */
#include "jinhua/jh_package.h"

#include "CData.h"
#include "qianghua/StatPanel.h"
#include "zhujiemian/zhujiemian.h"

void jh_packageLayer::bind(eng::Binder& layout) {
    bindGrowthGrid(layout, "grid00", "grid01", "grid05");
    setCells({.wholeGaps = true, .gapsInRow = 5, .onSampleGap = true});
}

void jh_packageLayer::onLoaded() {
    gameData().openMode = OpenMode::EvolutionPetChoice;
    showPetGrid("jinhua_01");
}

bool jh_packageLayer::isEligible(const heroItemData& pet) const {
    // growpet is the id of the next form, so zero marks a pet that has none.
    return templateOf(pet).growpet > 0;
}

void jh_packageLayer::showGuide() {
    if (stepDone(10007))
        return;
    if (stepDue(10003, 10002))
        pointAtStarter(10003, {90, 8});
    else if (stepDone(10006))
        guideToBattle();
}

void jh_packageLayer::guideToBattle() {
    GuideMgr::GetInstance()->setCurGuideId(10007);
    hub().click_battleBtn();
}
