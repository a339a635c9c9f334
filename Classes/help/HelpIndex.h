/*
 * Declares the topic list, whose row count, row contents and tap action all come from topics_.
 */
#pragma once

#include "config/Records.h"
#include "widgets/ListScreen.h"

/// The list of help topics. It stands on the running scene, above the hub.
class HelpIndexLayer : public ListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/faq1.ccbi", "gonggao"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    int rowCount() override { return static_cast<int>(topics_.size()); }
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;

    eng::Ref<eng::Label> title_;
    eng::Ref<eng::Node> panel_, closeArea_, shade_;
    // Rows and taps address this by index, so the order here is the order on screen, and a change
    // to it calls for a redrawn list.
    std::vector<HelpConfig> topics_;
};
using HelpIndexLayerLoader = eng::LoaderOf<HelpIndexLayer>;
using HelpIndex = ScreenHost<HelpIndexLayer>;
