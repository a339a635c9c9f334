/*
 * Shows the player's pets in a grid, followed by empty slots up to the package size. Taps and
 * holds both go through selectPet, which makes the pet the shared selection in gameData before the
 * lock screen or the details open. Buying space goes through the hub, and the list and the counts
 * are redrawn only when a successful reply arrives.
 */
#include "beibao/ItemPackage.h"

#include "CData.h"
#include "net/Requests.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

void ItemPackageLayer::bind(eng::Binder& layout) {
    bindPetGrid(layout, "item_01", "item_02", "item_03");
    setColumns({.tap = ColumnReach::Drawn, .holds = true});
    layout.member("new", newMark_);
    layout.member("addBgLab", expandCaption_);
    layout.button("fanhui", this, &ItemPackageLayer::fanhui);
    layout.button("addBag_callBack", this, &ItemPackageLayer::addBagBtn_callBack);
}

void ItemPackageLayer::onLoaded() {
    listen(cmd::kBuyPackageSize, this, &ItemPackageLayer::rec_buyPackageSize);
    showPetGrid("beibao_01", {}, {.buttonsAboveList = false});
    expandCaption_->setText(getConfigOfchinese("text_shop_beibaokuochong"));
}

void ItemPackageLayer::fanhui() {
    playClick();
    hub().openHuanShou();
}

void ItemPackageLayer::addBagBtn_callBack() {
    playClick();
    hub().buyPackageSize();
}

void ItemPackageLayer::rec_buyPackageSize(const Reply& reply) {
    if (!reply.ok())
        return;
    list()->reload();
    showCounts();
}

int ItemPackageLayer::cellCount() {
    // The larger number wins: a base count of 32 with a package size of 30 still gives 32 cells,
    // so no pet drops out.
    return std::max(PetGridScreen::cellCount(), gameData().packageSize);
}

int ItemPackageLayer::reachableCells() {
    // Every column of every row answers a tap with a click, even in the empty row at the foot.
    const int rows = (cellCount() + kColumns - 1) / kColumns;
    // If kColumns were 5, 12 cells would make 3 rows by rounding up, and the extra row would raise
    // the result to 20.
    return (rows + 1) * kColumns;
}

void ItemPackageLayer::fillCell(Row& cell, int index) {
    heroItemData* pet = petAt(index);
    if (!pet) {
        cell.sprite(sampleCell(), "ccbResources/out_ui/m_icon.png");
        return;
    }
    cell.icon(sampleCell())->setData(pet, {.lock = true, .level = true, .sortValue = true});
    if (pet->isNewInBag)
        cell.sprite(newMark_, "ccbResources/out_ui/new.png")->run(pulse());
}

void ItemPackageLayer::onCellTapped(int index) {
    playClick();
    if (selectPet(index))
        hub().openItemLock();
}

void ItemPackageLayer::onCellHeld(int index) {
    showDetails(selectPet(index));
}

heroItemData* ItemPackageLayer::selectPet(int index) {
    heroItemData* pet = petAt(index);
    if (pet) {
        // fillCell draws the pulsing mark from isNewInBag, so the pet is marked as seen before its
        // cell is drawn again.
        markPetSeen(*pet);
        refreshCell(index);
        gameData().setSelectItem(pet);
    }
    return pet;
}
