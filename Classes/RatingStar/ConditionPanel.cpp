/*
 * Shows the star conditions and reward of the stage selected on the level map, taking the wording
 * from BattleRatingStarMgr. bind must come before show, which writes straight through the bound
 * nodes.
 */
#include "RatingStar/ConditionPanel.h"

#include "CData.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "maoxian/LevelMapMgr.h"

void ConditionPanel::bind(eng::Binder& layout, const char* starPattern) {
    layout.members(starPattern, stars_);
    layout.members("label_require%d", conditions_);
    layout.member("label_reward", reward_);
}

void ConditionPanel::show(const StarFlags& met, int unmetOpacity) const {
    const auto* stage = gameData().getZhanYi(levelMap().getSelectZhangJie(), levelMap().getSelectZhanYi());
    // An unknown chapter gives an empty row.
    if (!stage || stage->id == 0)
        return;

    for (int i = 0; i < std::ssize(met); ++i) {
        conditions_[i]->setText(BattleRatingStarMgr::getCondDec(*stage, i));
        // Only a flag of exactly 1 counts as met. Met conditions keep the opacity they already
        // have.
        if (met[i] != 1) {
            conditions_[i]->setOpacity(unmetOpacity);
            stars_[i]->setOpacity(unmetOpacity);
        }
    }
    reward_->setText(BattleRatingStarMgr::getRewardDec(stage->starWardType, stage->starWardNum));
}
