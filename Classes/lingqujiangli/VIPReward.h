#pragma once

#include "lingqujiangli/ClaimRow.h"
#include "widgets/ListScreen.h"

/// The daily gifts of the VIP levels, a row each. The server knows which have been claimed.
class VIPRewardLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/vipSign.ccbi", "VIPReward"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    void rec_10043(const Reply& reply);

private:
    int rowCount() override { return levels_; }
    void fillRow(Row& row, int index) override;

    void closeForm();
    void click_receive(eng::Node* sender);
    static void send_10043();
    static void send_10042(int level);
    void rec_10042(const Reply& reply);

    ClaimRow claimRow_;
    eng::Ref<eng::Node> shade_, foot_;
    eng::Ref<eng::Label> vipLevel_;
    RewardTable gifts_;
    /// The rows shown: none until the server has answered.
    int levels_ = 0;
    int claimed_ = 0;
    /// The row being rebuilt for the answer to its claim.
    std::optional<int> claimedRow_;
};
using VIPRewardLoader = eng::LoaderOf<VIPRewardLayer>;
using VIPReward = ScreenHost<VIPRewardLayer>;
