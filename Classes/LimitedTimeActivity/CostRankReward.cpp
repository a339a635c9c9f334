/*
 * Lists the reward tiers of the spending leaderboard and sends the player's one claim. readTiers
 * takes the state from the info reply, fillRow opens the claim only on the tier that holds the
 * player's rank, and the claim's reply sets claimed_, which shuts it on every row.
 */
#include "LimitedTimeActivity/CostRankReward.h"

#include "CData.h"
#include "net/Requests.h"
#include "zhujiemian/zhujiemian.h"

void CostRankRewardLayer::bind(eng::Binder& layout) {
    TierListLayer::bind(layout);
    layout.button("menuitemReturn", this, &CostRankRewardLayer::returnBtn_callBack);
    layout.button("showActivityDec", this, &CostRankRewardLayer::openCostRanking);
}

void CostRankRewardLayer::onLoaded() {
    listen(cmd::kClaimCostRankReward, this, &CostRankRewardLayer::rec_3011);
    start("costRanking_reward", cmd::kCostRankRewardInfo);
}

void CostRankRewardLayer::returnBtn_callBack() {
    playClick();
    hub().openzhuangtaiLoad();
}

void CostRankRewardLayer::openCostRanking() {
    playClick();
    hub().openCostRankingPanel();
}

void CostRankRewardLayer::readTiers(const JsonView& event) {
    claimsOpen_ = CData::getCurTime() >= event["recTime"].asDouble();
    playerRank_ = event["playerRank"].asInt();
    claimed_ = event["isRec"].asBool();
    tiers_.clear();
    for (const JsonView tier : event["reward"])
        tiers_.push_back({tier["minRank"].asInt(), tier["maxRank"].asInt(), RewardList::fromJson(tier)});
    // Tiers with the same minRank keep the order in which the server sent them.
    std::ranges::stable_sort(tiers_, CompGreater);
}

// The row is not sent, as a player has one claim for the whole event.
void CostRankRewardLayer::requestReward(int /*index*/) {
    if (!claimed_)
        sendAndWait(cmd::kClaimCostRankReward);
}

void CostRankRewardLayer::rec_3011(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    claimed_ = true;
    showClaimed();
}

void CostRankRewardLayer::fillRow(Row& row, int index) {
    const sCostReward& tier = tiers_.at(index);
    // A tier from 1 to 1 reads "1", one from 4 to 10 reads "4-10". Both ends count, so ranks 4 and
    // 10 can claim there but 11 cannot.
    const std::string ranks =
        tier.minRank == tier.maxRank ? std::to_string(tier.minRank) : formatText("%d-%d", tier.minRank, tier.maxRank);
    fillTier(row, index,
             getConfigOfchinese("CostRankReward_rank1") + ranks + getConfigOfchinese("CostRankReward_rank2"),
             tier.rewards, !claimed_ && claimsOpen_ && tier.minRank <= playerRank_ && playerRank_ <= tier.maxRank);
}
