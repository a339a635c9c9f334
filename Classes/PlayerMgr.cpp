#include "PlayerMgr.h"

#include "CData.h"
#include "engine/core/Service.h"

PlayerMgr* PlayerMgr::GetInstance() {
    return &eng::service<PlayerMgr>();
}

void PlayerMgr::setMsgBuyCode(bool ok, bool pending) {
    if (pending)
        buyCode_ = BuyPending;
    else
        buyCode_ = ok ? BuySucceeded : BuyFailed;
}

std::vector<AchievementInfo>& PlayerMgr::getAchievementInfoVec() {
    // Not read by the constructor, which runs before the resources are updated.
    if (achievements_.empty())
        achievements_ = gameData().getAchievementInfoVec();
    return achievements_;
}

const std::vector<sAcRewardDec>& PlayerMgr::getAchRewardDecVec() {
    return gameData().getAchRewardDecVec();
}

void PlayerMgr::setAcRewardIndex(int index, int points) {
    rewardIndex_ = index;
    achievementPoints_ = points;
}

const std::vector<HelpConfig>& PlayerMgr::getHelpDataVec() {
    return gameData().getHelpDataVec();
}
