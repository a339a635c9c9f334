#pragma once

#include "widgets/Screen.h"

/// The poster for the bonus of the first purchase of crystals.
class FristRechargeLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shouchong.ccbi", "gonggao"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void openShop();
    void closeForm();
};
using FristRechargeLoader = eng::LoaderOf<FristRechargeLayer>;
using FristRecharge = ScreenHost<FristRechargeLayer>;
