#pragma once

#include "widgets/ScreenFrame.h"

/// A screen for the friendship draw alone. Nothing opens it.
class Zhaohuan_ptLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/zhaohuan_02.ccbi", "zhaohuan_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void drawOne();
    void drawTen();
    void fanhui();

    ScreenFrame frame_;
    eng::Ref<eng::Node> content_;
};
using Zhaohuan_ptLoader = eng::LoaderOf<Zhaohuan_ptLayer>;
using zhaohuan_pt = ScreenHost<Zhaohuan_ptLayer>;
