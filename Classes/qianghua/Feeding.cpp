/*
 * Reduces pets to the traits that the growth rules work on, reads the chosen ones from the shared
 * game data, and tells which pets can be spared.
 */
#include "qianghua/Feeding.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

FeedTraits traitsOf(const heroItemData& pet) {
    return {.level = pet.level, .race = pet.race, .skill = pet.activeSkill.id, .swallowExp = pet.swallowExp};
}

std::vector<FeedTraits> chosenFood() {
    std::vector<FeedTraits> food;
    for (const heroItemData* pet : gameData().materialPets)
        food.push_back(traitsOf(*pet));
    return food;
}

bool isSpare(const heroItemData& pet) {
    return !pet.locked && hub().isInTeam(pet.chaid) == 0;
}
