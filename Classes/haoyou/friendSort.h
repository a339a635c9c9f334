#pragma once

#include "widgets/SortPopup.h"

class friendSortLayer : public SortPopup {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/haoyoupaixu.ccbi", "paixu"};

    void bind(eng::Binder& layout) override;

private:
    void storeOrder(int order) override;
};
using friendSortLoader = eng::LoaderOf<friendSortLayer>;

/// The popup that chooses the order of the friend list.
class friendSort : public ScreenHost<friendSortLayer, friendSort> {
public:
    /// Make the callback with eng::weakCall.
    static void show(eng::Callback onChosen) { SortPopup::show<friendSort>(std::move(onChosen)); }
};
