/*
 * Declares the bulletin list, whose bind() fetches the layout's parts before fillRow() hands them
 * to the rows.
 */
#pragma once

#include "widgets/ListScreen.h"

/// The list of bulletins, which greets the player after login.
class gonggaoLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/gonggao.ccbi", "gonggao"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void sure();

    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;

    eng::Ref<eng::Label> title_;
    // Goes to a row as long as its bulletin is unopened.
    eng::Ref<eng::Node> newMark_;
};
using gonggaoLoader = eng::LoaderOf<gonggaoLayer>;
using gonggao_main = ScreenHost<gonggaoLayer>;
