#pragma once

#include "widgets/PetCard.h"

/// The card of the selected pet, which asks whether it is the one: for a team's place, for enhancement or for
/// evolution, as CData::openMode says.
class newBianDuiCaoZuoLayer : public eng::Layer {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/xuanzhe.ccbi", "huanshouxuanzhe"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void xuanze();
    void xiangqing();
    void fanhui();
    void choose();
    void onEnterFinished() override;

    PetCard card_;
    eng::Ref<heroItemData> pet_;
};
using newBianDuiCaoZuoLoader = eng::LoaderOf<newBianDuiCaoZuoLayer>;
using newBianDuiCaoZuo = ScreenHost<newBianDuiCaoZuoLayer>;
