/*
 * Draws the choice grid and routes its taps. Eligibility, which the subclass decides, sets both a
 * cell's look and what a tap opens. The chosen pet is handed to the action popup through the
 * shared game data, and the tutorial's finger takes the same way.
 */
#include "qianghua/GrowthGrid.h"

#include "CData.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kTickTag = 12;
constexpr float kBubbleDrop = 220;

} // namespace

void GrowthGrid::bindGrowthGrid(eng::Binder& layout, const char* first, const char* right, const char* below) {
    bindPetGrid(layout, first, right, below);
    layout.button("fanhui", this, &GrowthGrid::fanhui);
}

void GrowthGrid::fillCell(Row& cell, int index) {
    drawPetCell(cell, sampleCell(), petAt(index), {.hazy = !isEligible(*petAt(index))});
}

void GrowthGrid::onCellTapped(int index) {
    playClick();
    heroItemData* pet = petAt(index);
    if (isEligible(*pet))
        openOperationPanel(pet);
    else
        showDetails(pet);
}

void GrowthGrid::openOperationPanel(heroItemData* pet) {
    // The popup gets no argument, so the selection has to be set before it is opened.
    gameData().setSelectItem(pet);
    hub().openBianDuiCaoZuo();
}

void GrowthGrid::fanhui() {
    playClick();
    hub().openHuanShou();
}

heroItemData* GrowthGrid::starter() const {
    return firstPetOf({1, 5, 9});
}

void GrowthGrid::pointAtStarter(int step, eng::Vec2 textShift) {
    // A player may no longer own a starter; then no finger is shown.
    if (!starter())
        return;
    const eng::Rect cell = revealPet(starter());
    // The bubble hangs from the cell's position after revealPet: a cell at y 500 puts it at 280.
    const GuideTip tip{{320, cell.y - kBubbleDrop}, {300, 100}, MaskLayer::Short, textShift, 20};
    showPointer({.step = step, .rect = cell, .tip = tip}, eng::weakCall(this, &GrowthGrid::guideToSelectMainPet));
}

void GrowthGrid::guideToSelectMainPet() {
    // Looks the starter up again rather than keeping a pointer from when the finger appeared.
    openOperationPanel(starter());
}

void drawPetCell(Row& cell, const eng::Node* sample, heroItemData* pet, PetCellLook look) {
    heroItem* icon = cell.icon(sample);
    icon->setData(
        pet,
        {.hazy = look.hazy || look.ticked, .lock = look.showsLock, .inUse = true, .level = true, .sortValue = true});
    if (!look.ticked)
        return;
    auto* tick = icon->addChild(eng::Sprite::create("ccbResources/out_ui/dagou.png"), 1, kTickTag);
    // Anchoring the tick by its top right corner lays it inside the icon's own top right corner.
    tick->setAnchor({1, 1});
    tick->setPosition({icon->width(), icon->height()});
}
