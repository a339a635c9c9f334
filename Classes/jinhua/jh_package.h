/*
 * Narrows the shared growth grid to pets that can evolve, and starts the tutorial check from
 * onEnterFinished rather than onLoaded.
 */
#pragma once

#include "qianghua/GrowthGrid.h"

/// Where the pet to evolve is chosen.
class jh_packageLayer : public GrowthGrid {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jinhua_01.ccbi", "jinhua_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }
    [[nodiscard]] bool isEligible(const heroItemData& pet) const override;
    void showGuide();
    // Static, as it touches only the guide and the hub.
    static void guideToBattle();
};
using jh_packageLoader = eng::LoaderOf<jh_packageLayer>;
using jh_package = ScreenHost<jh_packageLayer>;
