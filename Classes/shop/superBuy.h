#pragma once

#include "widgets/Screen.h"

/// The one-time offer of the host's store. Its layout says what it holds.
class superBuyLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/super_buy.ccbi", "super_buy"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void closeForm();
    void click_buy();
};
using superBuyLoader = eng::LoaderOf<superBuyLayer>;
using superBuy = ScreenHost<superBuyLayer>;
