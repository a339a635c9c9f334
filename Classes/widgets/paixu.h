#pragma once

#include "widgets/SortPopup.h"

class paixuLayer : public SortPopup {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/paixu.ccbi", "paixu"};

    void bind(eng::Binder& layout) override;

private:
    void storeOrder(int order) override;
};
using paixuLoader = eng::LoaderOf<paixuLayer>;

/// The popup that chooses the one order of all pet lists.
class paixu : public ScreenHost<paixuLayer, paixu> {
public:
    /// The callback, made with eng::weakCall, reads its list afresh.
    static void show(eng::Callback onChosen) { SortPopup::show<paixu>(std::move(onChosen)); }
};
