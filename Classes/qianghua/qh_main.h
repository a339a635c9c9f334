/*
 * Declares a fixed-length list menu that supplies its rows through overrides of MainListScreen and
 * starts its tutorial when entering has finished.
 */
#pragma once

#include "widgets/ListScreen.h"

/// The menu behind the pets button.
class qh_mainLayer : public MainListScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/huanshou_01.ccbi", "huanshou_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnterFinished() override { showGuide(); }
    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void onRowTapped(int index, eng::Vec2 point) override;

    void show_canEvolutionPetCount(Row& row) const;
    void show_newPet(Row& row) const;

    void showGuide();
    // Static, like the callbacks below, as they use the hub and no state of the layer.
    static void triggerToEvolution();
    static void guideToSetTeam();
    static void guideToStrengthen();
    static void guideToEvolution();

    // Bound once, then used by fillRow for every row.
    eng::Ref<eng::Label> caption_, hint_;
    eng::Ref<eng::Node> badge_, emblem_;
};
using qh_mainLoader = eng::LoaderOf<qh_mainLayer>;
using qh_main = ScreenHost<qh_mainLayer>;
