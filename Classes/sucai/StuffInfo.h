#pragma once

#include "widgets/Screen.h"

/// Tells what the selected material is for and where it comes from. It returns to the evolution screen.
class StuffInfoLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jinhua_tip.ccbi", "jinhua_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();

    eng::Ref<eng::Label> name_, count_;
    std::array<eng::Ref<eng::Label>, 3> titles_, descriptions_;
    std::array<eng::Ref<eng::Node>, 3> plates_;
    eng::Ref<eng::Node> picturePlace_, content_;
};
using StuffInfoLoader = eng::LoaderOf<StuffInfoLayer>;
using StuffInfo = ScreenHost<StuffInfoLayer>;
