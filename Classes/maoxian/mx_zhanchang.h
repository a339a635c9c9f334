#pragma once

#include "maoxian/ChapterList.h"
#include "zhujiemian/GuidedScreen.h"

/// The adventure's chapters that the player has reached, the newest first.
class mx_zhanchangLayer : public ChapterList, public GuidedScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guanka_pt01.ccbi", "guanka_pt01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    /// Points at the newest chapter, if the tutorial has come to that.
    void showGuide() override;

private:
    void onEnterFinished() override { showGuide(); }
    void showLittleLevel() { openChapter(0); }

    eng::Ref<eng::Node> eventsButton_;
};
using mx_zhanchangLoader = eng::LoaderOf<mx_zhanchangLayer>;
using mx_zhanchang = ScreenHost<mx_zhanchangLayer>;
