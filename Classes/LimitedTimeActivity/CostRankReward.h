#pragma once

#include "LimitedTimeActivity/TierList.h"

/// What the places of the spending leaderboard pay. A player claims once, and only from the event's claim time on.
class CostRankRewardLayer : public TierListLayer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/costRanking_reward.ccbi", "costRanking_reward"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct sCostReward {
        int minRank, maxRank;
        RewardList rewards;
    };

    /// The better ranks come first.
    static bool CompGreater(const sCostReward& a, const sCostReward& b) { return a.minRank < b.minRank; }

    void returnBtn_callBack();
    void openCostRanking();
    void readTiers(const JsonView& event) override;
    void requestReward(int index) override;
    void rec_3011(const Reply& reply);

    int rowCount() override { return static_cast<int>(tiers_.size()); }
    void fillRow(Row& row, int index) override;

    std::vector<sCostReward> tiers_;
    int playerRank_ = 0;
    bool claimsOpen_ = false;
    bool claimed_ = false;
};
using CostRankRewardLayerLoader = eng::LoaderOf<CostRankRewardLayer>;
using CostRankReward = ScreenHost<CostRankRewardLayer>;
