#pragma once

#include "widgets/GridScreen.h"

/// A grid of the player's pets, in the order that is chosen in the sort popup. Cell n stands for pet n, unless a
/// subclass counts its cells otherwise.
class PetGridScreen : public GridScreen {
protected:
    /// Binds the grid, the sort button of that handler name and "paixuguizhe", the name of the order. Also "count" and
    /// "label_man", the number of pets and the bag's capacity, where the layout has them.
    void bindPetGrid(eng::Binder& layout, const char* first, const char* right, const char* below,
                     const char* sortHandler = "paixu");
    /// Reads the pets, and then does what showGrid() does.
    void showPetGrid(const char* descriptionKey, const ListOptions& options = {}, const ListPlacement& placement = {});
    /// Reads the pets afresh, and shows them from the top.
    virtual void ItemSort();
    void showCounts();

    [[nodiscard]] const std::vector<eng::Ref<heroItemData>>& pets() const { return pets_; }
    /// Null outside the list.
    [[nodiscard]] heroItemData* petAt(int index) const;
    /// The first pet of one of the templates, or else the last pet; null when there are none. For the tutorial.
    [[nodiscard]] heroItemData* firstPetOf(std::initializer_list<int> templateIds) const;
    /// Scrolls to a pet and tells where in the scene its cell is, for the tutorial to point at.
    eng::Rect revealPet(const heroItemData* pet);
    /// Opens the details of the pet above the screen, if there is one. Suits onCellHeld().
    static void showDetails(heroItemData* pet);

    /// How many cells of a subclass's own come before the pets.
    [[nodiscard]] virtual int firstPetCell() const { return 0; }
    int cellCount() override { return firstPetCell() + static_cast<int>(pets_.size()); }

private:
    void itemPaixu();
    void readPets();

    std::vector<eng::Ref<heroItemData>> pets_;
    eng::Ref<eng::Label> sortName_, count_, capacity_;
};
