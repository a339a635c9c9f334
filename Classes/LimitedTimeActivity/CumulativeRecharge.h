/*
 * Declares the cumulative recharge screen, which holds the tiers and the amount recharged from the
 * last info reply and derives from them which rows can be claimed.
 */
#pragma once

#include "LimitedTimeActivity/TierList.h"

/// The rewards for the crystals bought during the event. Each tier that is reached pays once.
class CumulativeRechargeLayer : public TierListLayer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/cumulativeRecharge.ccbi", "CumulativeRecharge"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    struct sRechargeReward {
        bool isRec; ///< claimed
        // The tier can be claimed once recharged_ is at least this.
        int total;
        RewardList rewards;
    };

    void returnBtn_callBack();
    void readTiers(const JsonView& event) override;
    void requestReward(int index) override;
    void rec_3013(const Reply& reply);

    int rowCount() override { return static_cast<int>(tiers_.size()); }
    void fillRow(Row& row, int index) override;

    eng::Ref<eng::Label> rechargedLabel_;
    // Kept in the server's order, because the position is the index sent with a claim; sorting it
    // would claim the wrong tier.
    std::vector<sRechargeReward> tiers_;
    int recharged_ = 0;
};
using CumulativeRechargeLayerLoader = eng::LoaderOf<CumulativeRechargeLayer>;
using CumulativeRecharge = ScreenHost<CumulativeRechargeLayer>;
