#pragma once

#include "widgets/CBaseViewArr.h"
#include "widgets/ScreenFrame.h"

/// The social hub: the ways to friends, search, requests, invitations and mail.
class shejiao_mainLayer : public CBaseViewArr {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao.ccbi", "shejiao_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { addTableViewAni(); }
    void addTableViewAni();

    void shejiaohaoyou();
    void shejiaosuosou();
    void shejiaoqingqiu();
    void shejiaoyaoqing();
    void shejiaoyoujian();

    void rec_haoyou();
    void rec_qingqiu();
    void rec_youjian();

    ScreenFrame frame_;
    eng::Ref<eng::Node> entries_;
    std::array<eng::Ref<eng::Node>, 4> rows_;
    eng::Ref<eng::Sprite> friendsBadge_, requestsBadge_, mailBadge_;
};
using shejiao_mainLoader = eng::LoaderOf<shejiao_mainLayer>;
using shejiao_main = ScreenHost<shejiao_mainLayer>;

/// What the back button of the social hub's screens does.
void backToSocialHub();
