#pragma once

#include "widgets/Screen.h"

/// The home page: the team's leader on its ring, and the ways into everything that the bottom menu does not lead to.
class zhuangtaiLoadLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhuye02.ccbi", "zhuye02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    /// Shows the leader of the current team.
    void showTeamIcon();
    /// Recounts the social button's badge.
    void showAcRewardNum();

private:
    void onEnter() override;

    void arrangeOffers();
    void showFirstChargeAni();
    void showSevenLoginAni();
    void showBulletinCount();
    void showCanReceiveCount();
    void getMessage() { showCanReceiveCount(); }
    void gmChat_cishu();

    void gonggao();
    void lingjiang();
    void qita();
    void onClickLimitedTime();
    void onClickVIPMonth();
    void openGamPanel();
    void click_superBuy();
    void click_sevenLogin();
    void maoxian();
    void huodong();
    void playerPK();
    void openGameHelp();

    eng::Ref<eng::Button> adventure_, events_;
    eng::Ref<eng::Node> leaderPlace_, lock_, descriptionFrame_, otherMenu_;
    eng::Ref<eng::Node> limitedTime_, monthCard_, specialOffer_, signIn_;
    eng::Ref<eng::Label> description_;
    eng::Ref<eng::Sprite> bulletinBadge_, rewardBadge_, chatBadge_, socialBadge_;
    eng::Ref<eng::Sprite> leader_;
    int leaderTemplate_ = 0;
};
using zhuangtaiLoadLoader = eng::LoaderOf<zhuangtaiLoadLayer>;
using zhuangtaiLoad = ScreenHost<zhuangtaiLoadLayer>;
