#pragma once

#include "widgets/ScreenFrame.h"

class Reply;

/// The monthly card: offers it to a player who has none, and pays its holder's crystals of the day.
class shopVIPMonthLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shangdian_04.ccbi", "shangdian_04"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void buyVIPMonth();
    void rewardVIPMonth();
    static void send_vipMonthInfo();
    void rec_vipMonthInfo(const Reply& reply);
    void rec_rewardVIPMonth(const Reply& reply);
    void upDataShowVipMonthInfo();

    ScreenFrame frame_;
    eng::Ref<eng::Node> figures_, card_, buy_, buyCaption_, claimCaption_;
    eng::Ref<eng::Button> claim_;
    eng::Ref<eng::Label> time_, claimsLeft_, amount_;
    /// The daily claims left on the card; there is no card without any.
    int canRewardCount_ = 0;
    /// Today's claim is open.
    bool rewardTime_ = false;
};
using shopVIPMonthLoader = eng::LoaderOf<shopVIPMonthLayer>;
using shopVIPMonth = ScreenHost<shopVIPMonthLayer>;
