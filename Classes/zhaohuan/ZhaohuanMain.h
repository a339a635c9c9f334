#pragma once

#include "net/Message.h"
#include "widgets/CBaseViewArr.h"
#include "widgets/ScreenFrame.h"
#include "widgets/TimeText.h"

/// The summon screen: the draw for friendship points, and the super draw with its free turn and its sale.
class ZhaohuanMainLayer : public CBaseViewArr {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_01.ccbi", "zhaohuan_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }

    // A draw button's tag is its number of pets.
    void zhaohuanOfPt(eng::Node* button);
    void zhaohuanOfTs(eng::Node* button);

    static void send_413();
    void rec_413(const Reply& reply);

    void showCommonDrewCount();
    void showConvertDrewCount();
    void updateBulletin();
    void showBulletinPicture();
    void showTenDrawPrice();
    void ShowActivityTime();
    void updataTime();

    void showGuide();
    static void guideToFreeCall();
    static void guideToFriendlyCall();

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_, saleTag_;
    eng::Ref<eng::Button> banner_;
    eng::Ref<eng::Sprite> drawsBadge_, exchangesBadge_;
    eng::Ref<eng::Label> points_, eventText_, freeCountdown_, saleCountdown_;
    eng::Ref<eng::Label> pointPrice_, singlePrice_, tenPrice_;
    FreeDrawCountdown freeDraw_;
};
using ZhaohuanMainLoader = eng::LoaderOf<ZhaohuanMainLayer>;
using ZhaohuanMain = ScreenHost<ZhaohuanMainLayer>;
