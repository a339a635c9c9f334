#pragma once

#include "widgets/ListScreen.h"

/// The popup with a banner for each limited-time event that is open.
class LimitedTimeActivityLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/limitedTimeActivity.ccbi", "limitedTimeActivity"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void closePanel();

    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
};
using LimitedTimeActivityLoader = eng::LoaderOf<LimitedTimeActivityLayer>;
using LimitedTimeActivity = ScreenHost<LimitedTimeActivityLayer>;
