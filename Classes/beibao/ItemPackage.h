#pragma once

#include "widgets/PetGridScreen.h"

class Reply;

/// The pet bag: every pet that the player owns, and the empty slots that are left.
class ItemPackageLayer : public PetGridScreen {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/beibao_01.ccbi", "beibao_01"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fanhui();
    void addBagBtn_callBack();
    void rec_buyPackageSize(const Reply& reply);

    int cellCount() override;
    int reachableCells() override;
    void fillCell(Row& cell, int index) override;
    void onCellTapped(int index) override;
    void onCellHeld(int index) override;
    /// Selects the cell's pet, which is then no longer new; null for an empty slot.
    heroItemData* selectPet(int index);

    eng::Ref<eng::Node> newMark_;
    eng::Ref<eng::Label> expandCaption_;
};
using ItemPackageLoader = eng::LoaderOf<ItemPackageLayer>;
using ItemPackage = ScreenHost<ItemPackageLayer>;
