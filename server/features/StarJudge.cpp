/*
 * Decides which of a stage's three star conditions a battle has met. judgeStars takes each
 * condition's type and two parameters from the stage's row and passes them with the battle's
 * figures to isMet. Nothing is stored here, so the result depends on the arguments alone.
 */
#include "server/features/StarJudge.h"

#include "rules/StageRules.h"

#include <algorithm>

namespace server {
namespace {

bool isMet(int type, int para1, int para2, const Performance& battle) {
    // Only the pet conditions use para2, as the least number of fitting pets. PetsOfStars with
    // para1 4 and para2 2 is met by pets of 5, 4 and 3 stars.
    const auto enoughPets = [&](auto fits) {
        return std::count_if(battle.team.begin(), battle.team.end(), fits) >= para2;
    };
    switch (type) {
    case StarCondition::Win: return true;
    case StarCondition::NoRevive: return battle.revives == 0;
    // The one upper limit among them; the limit itself still passes.
    case StarCondition::Turns: return battle.turns <= para1;
    case StarCondition::HpLeft: return battle.hpPercent >= para1;
    case StarCondition::BestCombo: return battle.bestCombo >= para1;
    case StarCondition::WeakPointHits: return battle.weakPointHits >= para1;
    case StarCondition::SkillsUsed: return battle.skillsUsed >= para1;
    case StarCondition::PetsOfAttribute: return enoughPets([&](const auto& pet) { return pet.attrType == para1; });
    case StarCondition::PetsOfStars: return enoughPets([&](const auto& pet) { return pet.star >= para1; });
    case StarCondition::PetsOfRace: return enoughPets([&](const auto& pet) { return pet.type == para1; });
    case StarCondition::TotalHits: return battle.totalCombo >= para1;
    default: return false;
    }
}

} // namespace

std::array<int, 3> judgeStars(const tb_zhanyi_ItemData& stage, const Performance& battle) {
    std::array<int, 3> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = isMet(stage.starCond[i], stage.starCond_Para1[i], stage.starCond_Para2[i], battle) ? 1 : 0;
    return flags;
}

} // namespace server
