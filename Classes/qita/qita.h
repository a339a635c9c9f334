#pragma once

#include "widgets/ListScreen.h"

/// The other menu: settings, achievements, customer service and, for some accounts, gift codes.
class qitaLayer : public MainListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/qita.ccbi", "qita"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;
    void gmChat_cishu(Row& row) const;

    eng::Ref<eng::Label> caption_;
    int unreadChat_ = 0;
};
using qitaLoader = eng::LoaderOf<qitaLayer>;
using qita = ScreenHost<qitaLayer>;
