/*
 * Holds the stage row and star count of the running battle, and builds condition and reward texts
 * from the tables. setStarsCondition looks up both values when a battle starts, and initData drops
 * the row when it ends. The text functions are static and use no battle state, so a screen can
 * call them at any time.
 */
#include "RatingStar/BattleRatingStarMgr.h"

#include "CData.h"
#include "engine/core/Service.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/StarSource.h"
#include "rules/Kinds.h"
#include "rules/StageRules.h"

namespace {

std::string rewardText(const std::string& nameTitle, int count) {
    return doLanguage("zhanyi_reward", getLanguageDec(nameTitle), count);
}

} // namespace

BattleRatingStarMgr* BattleRatingStarMgr::GetInstance() {
    return &eng::service<BattleRatingStarMgr>();
}

void BattleRatingStarMgr::setStarsCondition(int chapter, int stage) {
    stage_ = gameData().getZhanYi(chapter, stage);
    earlierStars_ = starCount(earlierFlags(chapter, stage));
}

// The only place where the weak-point count returns to zero. The earlier star count stays until
// the next setStarsCondition.
void BattleRatingStarMgr::initData() {
    stage_ = nullptr;
    weakPointHits_ = 0;
}

StarFlags BattleRatingStarMgr::earlierFlags(int chapter, int stage) {
    return StarSource(levelMap().getSelectFBType(), chapter).stars(stage);
}

std::string BattleRatingStarMgr::getCondDec(int type, int para1, int para2) {
    // Type 3, for example, gives the title "zhanyi_condition_03".
    const std::string title = formatText("zhanyi_condition_%02d", type);
    // para2 fills the text first, then the name that para1 selects: para1 = 2 with "pet_star_%d"
    // looks up "pet_star_2". The table's text must have its format fields in that order.
    const auto aboutPets = [&](const char* kindTitle) {
        return doLanguage(title, para2, getLanguageDec(formatText(kindTitle, para1)));
    };
    switch (type) {
    case StarCondition::Win:
    case StarCondition::NoRevive: return getLanguageDec(title);
    case StarCondition::PetsOfAttribute: return aboutPets("pet_attribute_%d");
    case StarCondition::PetsOfStars: return aboutPets("pet_star_%d");
    case StarCondition::PetsOfRace: return aboutPets("pet_race_%d");
    default: return doLanguage(title, para1);
    }
}

std::string BattleRatingStarMgr::getCondDec(const tb_zhanyi_ItemData& stage, int index) {
    return getCondDec(stage.starCond.at(index), stage.starCond_Para1.at(index), stage.starCond_Para2.at(index));
}

std::string BattleRatingStarMgr::getRewardDec(int type, int amount) {
    // For crystals and coins, amount is how many are given. For the other kinds it is an id, and
    // the text states a count of 1.
    switch (type) {
    case StarRewardType::Crystals: return rewardText("zhanyi_shuijing", amount);
    case StarRewardType::Coins: return rewardText("zhanyi_jinbi", amount);
    case StarRewardType::Pet: {
        const auto* pet = gameData().getConfigOftb_pet_template(amount);
        return pet ? rewardText(pet->nickname, 1) : "";
    }
    case StarRewardType::Material: {
        const auto* material = gameData().getConfigOftb_stuff(amount);
        return material ? rewardText(material->item_name, 1) : "";
    }
    case StarRewardType::Ticket: return rewardText("ticket_name_" + std::to_string(amount), 1);
    default: return "错误的奖励类型枚举";
    }
}
