/*
 * Lists the pets that may fill the team slot noted in gameData. Loading sets openMode to
 * TeamPetChoice, which the confirmation screen reads later, and notes the slot, the pet being
 * replaced and the leader. Tapping a pet leads to that confirmation, while the removal cell
 * empties the slot in the hub's temporary team at once.
 */
#include "buzhen/newBianDuiXuanZe.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "widgets/heroItem.h"
#include "zhujiemian/zhujiemian.h"

void newBianDuiXuanZeLayer::bind(eng::Binder& layout) {
    bindPetGrid(layout, "duiyuan1", "duiyuan2", "duiyuan3", "biandui_paixu");
    setColumns({.holds = true});
    layout.button("fanhui", this, &newBianDuiXuanZeLayer::fanhui);
}

void newBianDuiXuanZeLayer::onLoaded() {
    gameData().openMode = OpenMode::TeamPetChoice;
    slot_ = gameData().getChangeItemIndex();
    replaced_ = gameData().getChangeItem();
    leader_ = hub().getTeamInfo().get(1);
    showPetGrid("biandui_02");
}

bool newBianDuiXuanZeLayer::isBarred(const heroItemData& pet) const {
    // Pets are compared by chaid, and a missing replaced pet or leader bars nothing.
    return (replaced_ && replaced_->chaid == pet.chaid) || (leader_ && leader_->chaid == pet.chaid);
}

void newBianDuiXuanZeLayer::fillCell(Row& cell, int index) {
    // For slot 3 the pets start at cell 1, so cell 0 asks for pet -1, finds none and becomes the
    // removal cell. For slot 1 cell 0 is already the first pet.
    if (heroItemData* pet = petIn(index))
        cell.icon(sampleCell())
            ->setData(pet, {.hazy = isBarred(*pet), .lock = true, .inUse = true, .level = true, .sortValue = true});
    else
        showRemoval(cell);
}

void newBianDuiXuanZeLayer::showRemoval(Row& cell) const {
    cell.sprite(sampleCell(), "ccbResources/out_ui/yichu.png");
}

void newBianDuiXuanZeLayer::onCellTapped(int index) {
    heroItemData* pet = petIn(index);
    if (!pet) {
        gameData().setSelectItem(nullptr);
        hub().setTempTeamInfo(teamPosition(gameData().getTeamIndex(), slot_), nullptr);
        hub().openbuzhen();
    } else if (!isBarred(*pet)) {
        // A barred pet ignores the tap but still shows its details on a hold.
        choose(pet);
    }
}

void newBianDuiXuanZeLayer::onCellHeld(int index) {
    // A hold on the first cell has nothing to show, and uses the press up all the same: it ends in no removal.
    showDetails(petIn(index));
}

void newBianDuiXuanZeLayer::choose(heroItemData* pet) {
    gameData().setSelectItem(pet);
    hub().openBianDuiCaoZuo();
}

void newBianDuiXuanZeLayer::fanhui() {
    playClick();
    hub().openbuzhen();
}

void newBianDuiXuanZeLayer::onEnterFinished() {
    // Without the tutorial's pet the player is left to choose another.
    if (!stepDue(3004, 3003) || !hub().getGuidePet())
        return;
    showPointer({.step = 3004,
                 .rect = revealPet(hub().getGuidePet()),
                 .tip = GuideTip{{340, 350 - screenOffset() / 2}, {320, 100}, MaskLayer::Short, {80, 10}},
                 .parent = this},
                eng::weakCall(this, &newBianDuiXuanZeLayer::guideToSelectPet));
}

// The pet is looked up again when the pointer is answered, so one that is gone by then is not
// chosen.
void newBianDuiXuanZeLayer::guideToSelectPet() {
    if (heroItemData* pet = hub().getGuidePet())
        choose(pet);
}
