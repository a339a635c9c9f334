#pragma once

#include "guide/GuidePointer.h"
#include "widgets/PetGridScreen.h"

/// The grid in which the pet to enhance, or to evolve, is chosen. A tap opens the pet's action popup; on a pet that is
/// not eligible, which is greyed, it opens the details.
class GrowthGrid : public PetGridScreen {
protected:
    /// Binds the grid and its return button, which leads to the pet menu.
    void bindGrowthGrid(eng::Binder& layout, const char* first, const char* right, const char* below);
    /// Has the tutorial's finger point at the starter, with the step's bubble below it.
    void pointAtStarter(int step, eng::Vec2 textShift);

    [[nodiscard]] virtual bool isEligible(const heroItemData& pet) const = 0;
    /// Clicks, as the evolution grid does wherever the tap falls.
    void onGapTapped(bool /*inColumn*/) override { playClick(); }

private:
    void fillCell(Row& cell, int index) override;
    void onCellTapped(int index) override;
    void fanhui();
    [[nodiscard]] heroItemData* starter() const;
    void guideToSelectMainPet();
    static void openOperationPanel(heroItemData* pet);
};

struct PetCellLook {
    bool hazy = false;
    /// A ticked pet is hazy too.
    bool ticked = false;
    bool showsLock = true;
};
/// Puts a pet into a grid's cell with its marks.
void drawPetCell(Row& cell, const eng::Node* sample, heroItemData* pet, PetCellLook look);
