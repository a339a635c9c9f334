/*
 * Lays the collection book over the grid screen: the base asks how many cells there are, what each
 * holds and what a tap does, and this class answers from the game data.
 */
#pragma once

#include "net/Message.h"
#include "widgets/GridScreen.h"

/// The collection book: every template, greyed unless the player has ever owned it.
class CollectPetPackageLayer : public GridScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/tujian.ccbi", "tujian"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    int cellCount() override;
    void fillCell(Row& cell, int index) override;
    void onCellTapped(int index) override;

    void send_408();
    void rec_408(const Reply& reply);
    void fanhui();
    void fengxiang() { playClick(); }

    // number_ is filled in for each cell, while the other two belong to the screen: total_ is set
    // on loading, collected_ by the reply.
    eng::Ref<eng::Label> number_, collected_, total_;
    eng::Ref<eng::Node> tint_, footer_;
};
using CollectPetPackageLoader = eng::LoaderOf<CollectPetPackageLayer>;
using CollectPetPackage = ScreenHost<CollectPetPackageLayer>;
