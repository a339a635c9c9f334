#pragma once

#include "maoxian/StageList.h"

/// Every stage of a timed or ticket chapter, the first on top.
class hd_pianzhangLayer : public StageList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guanka_hd02.ccbi", "guanka_hd02"};

    hd_pianzhangLayer();
    void onLoaded() override { showStages(chapterStages()); }

private:
    void fanhui() override;
};
using hd_pianzhangLoader = eng::LoaderOf<hd_pianzhangLayer>;
using hd_pianzhang = ScreenHost<hd_pianzhangLayer>;
