#pragma once

#include "maoxian/ChapterList.h"

/// The timed and ticket chapters that are open, in the server's order.
class hd_zhanchangLayer : public ChapterList {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/guanka_hd01.ccbi", "guanka_hd01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void changeMaoXian();
};
using hd_zhanchangLoader = eng::LoaderOf<hd_zhanchangLayer>;
using hd_zhanchang = ScreenHost<hd_zhanchangLayer>;
