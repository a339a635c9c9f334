/*
 * Ends the loading state for refused claims as well, which otherwise change nothing here.
 */
#include "lingqujiangli/older/OlderClaim.h"

#include "CData.h"
#include "lingqujiangli/older/reward_main.h"
#include "lingqujiangli/rewardManager.h"
#include "widgets/Rewards.h"

void finishOlderClaim(const Reply& reply, BadgeRefresher refreshBadge, const eng::Callback& record) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    record();
    // With no older hub there is no badge to refresh, but the reward is still shown.
    if (reward_mainLayer* olderHub = rewards().olderHub.get())
        (olderHub->*refreshBadge)();
    showRewardBox(reply["rewardInfo"]);
}
