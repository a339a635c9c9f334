/*
 * Keeps a copy of the hub's sorted pet list and feeds the grid from it. readPets() replaces that
 * list together with the order's name and the counts, and it runs before the grid is shown or
 * reloaded, because cellCount() is taken from the list.
 */
#include "widgets/PetGridScreen.h"

#include "CData.h"
#include "widgets/paixu.h"
#include "zhujiemian/zhujiemian.h"

void PetGridScreen::bindPetGrid(eng::Binder& layout, const char* first, const char* right, const char* below,
                                const char* sortHandler) {
    bindGrid(layout, first, right, below);
    layout.member("paixuguizhe", sortName_);
    layout.optionalMember("count", count_);
    layout.optionalMember("label_man", capacity_);
    layout.button(sortHandler, this, &PetGridScreen::itemPaixu);
}

void PetGridScreen::showPetGrid(const char* descriptionKey, const ListOptions& options,
                                const ListPlacement& placement) {
    readPets();
    showGrid(descriptionKey, options, placement);
}

void PetGridScreen::itemPaixu() {
    playClick();
    // The weak call lets the popup outlive this screen. ItemSort() is virtual, so a subclass's
    // override is what runs.
    paixu::show(eng::weakCall(this, &PetGridScreen::ItemSort));
}

void PetGridScreen::ItemSort() {
    readPets();
    list()->reload();
}

void PetGridScreen::readPets() {
    pets_ = hub().getallItem();
    sortName_->setText(hub().getSortName());
    showCounts();
}

void PetGridScreen::showCounts() {
    if (count_)
        count_->setNumber(std::ssize(pets_));
    if (capacity_)
        capacity_->setNumber(gameData().packageSize);
}

heroItemData* PetGridScreen::petAt(int index) const {
    // The index counts pets, not cells: a subclass with a firstPetCell() above 0 has to subtract
    // it first.
    return index >= 0 && index < std::ssize(pets_) ? pets_[static_cast<std::size_t>(index)].get() : nullptr;
}

heroItemData* PetGridScreen::firstPetOf(std::initializer_list<int> templateIds) const {
    // The order of the list decides, not the order of the ids.
    for (heroItemData* pet : pets_)
        if (std::find(templateIds.begin(), templateIds.end(), pet->tempid) != templateIds.end())
            return pet;
    return pets_.empty() ? nullptr : pets_.back().get();
}

eng::Rect PetGridScreen::revealPet(const heroItemData* pet) {
    // With one cell of the subclass's own, pet 9 stands in cell 10.
    const int index = firstPetCell() + static_cast<int>(std::find(pets_.begin(), pets_.end(), pet) - pets_.begin());
    list()->scrollToRow(index / kColumns);
    const eng::Rect sample = sampleCell()->bounds();
    const eng::Node* cell = cellAt(index);
    // Window heights include the extra strip of a tall screen, so with an offset of 100 a cell at
    // y 500 is reported at 400. Without a cell node the sample's own bounds serve instead.
    return cell ? eng::Rect(cell->toWindow({0, 0}) - eng::Vec2(0, screenOffset()), sample.size()) : sample;
}

void PetGridScreen::showDetails(heroItemData* pet) {
    if (pet)
        hub().openXiangQing(pet);
}
