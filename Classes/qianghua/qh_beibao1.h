#pragma once

#include "qianghua/GrowthGrid.h"

/// Where the pet to enhance is chosen.
class qh_beibao1Layer : public GrowthGrid {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qianghua_01.ccbi", "qianghua_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }
    [[nodiscard]] bool isEligible(const heroItemData& pet) const override;
    /// Only in a column: a tap between two is no tap.
    void onGapTapped(bool inColumn) override {
        if (inColumn)
            playClick();
    }
    void ItemSort() override;
    void showGuide();
};
using qh_beibao1Loader = eng::LoaderOf<qh_beibao1Layer>;
using qh_beibao1 = ScreenHost<qh_beibao1Layer>;
