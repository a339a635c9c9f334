#pragma once

#include "haoyou/SocialRecords.h"
#include "widgets/Gestures.h"
#include "widgets/Screen.h"

/// Shows the selected player, and asks whether to delete, add, accept or refuse them: CData's `openMode` says which.
class shejiao_tishiLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shejiao_tishi.ccbi", "shejiao_tishi"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& /*touch*/) override { press_.moved(); }
    void onTouchEnded(const eng::Touch& touch) override { press_.ended(touch); }
    void onTouchCancelled(const eng::Touch& /*touch*/) override { press_.moved(); }

private:
    void showPlayer();
    void queding();
    void quxiao();

    FriendRef player_;
    eng::Ref<eng::Node> panel_, icon_;
    eng::Ref<eng::Label> level_, name_, age_, ageCaption_, title_, question_;
    PressGesture press_{this};
};
using shejiao_tishiLoader = eng::LoaderOf<shejiao_tishiLayer>;
using shejiao_tishi = ScreenHost<shejiao_tishiLayer>;
