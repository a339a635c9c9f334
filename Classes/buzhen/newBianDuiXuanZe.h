#pragma once

#include "widgets/PetGridScreen.h"

/// The slot picker: the player's pets, of which one is to take the place being edited. For any place but the leader's
/// the first cell empties it.
class newBianDuiXuanZeLayer : public PetGridScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/biandui_02.ccbi", "biandui_02"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fillCell(Row& cell, int index) override;
    void showRemoval(Row& cell) const;
    void onCellTapped(int index) override;
    void onCellHeld(int index) override;
    void fanhui();

    [[nodiscard]] int firstPetCell() const override { return slot_ == 1 ? 0 : 1; }
    [[nodiscard]] heroItemData* petIn(int cell) const { return petAt(cell - firstPetCell()); }
    /// The pet being replaced and the team's leader cannot be chosen.
    [[nodiscard]] bool isBarred(const heroItemData& pet) const;
    static void choose(heroItemData* pet);

    void onEnterFinished() override;
    void guideToSelectPet();

    int slot_ = 0;
    eng::Ref<heroItemData> replaced_, leader_;
};
using newBianDuiXuanZeLoader = eng::LoaderOf<newBianDuiXuanZeLayer>;
using newBianDuiXuanZe = ScreenHost<newBianDuiXuanZeLayer>;
