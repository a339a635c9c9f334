#pragma once

#include "maoxian/ChapterList.h"

/// The adventure's chapters that the player has reached, the newest first.
class mx_zhanchangLayer : public ChapterList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guanka_pt01.ccbi", "guanka_pt01"};
    /// Its tag in its host.
    static constexpr int kTag = 77777;

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

    /// Points at the newest chapter, if the tutorial has come to that.
    void showGuide();

private:
    void onEnterFinished() override { showGuide(); }
    void showLittleLevel() { openChapter(0); }

    eng::Ref<eng::Node> eventsButton_;
};
using mx_zhanchangLoader = eng::LoaderOf<mx_zhanchangLayer>;
using mx_zhanchang = ScreenHost<mx_zhanchangLayer>;
