/*
 * Shows the selected pet's card and lets the player confirm it or go back, with openMode deciding
 * where either answer leads. Confirming for a team writes the pet into the hub's temporary team
 * before the team screen opens. The tutorial pointer calls the same choose() as the button.
 */
#include "buzhen/newBianDuiCaoZuo.h"

#include "CData.h"
#include "guide/GuideMgr.h"
#include "guide/GuidePointer.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// A pet that is in the current team already swaps places with the one that it replaces.
void placeInTeam(const heroItemData& pet, int slot) {
    const int team = gameData().getTeamIndex();
    const int target = teamPosition(team, slot);
    // Both the replaced pet and the chosen pet's old position are read before anything is written,
    // since the writes below change them.
    const PetRef replaced = hub().getTeamItemInfoByPos(target);
    const int from = hub().isInCurTeam(pet.chaid);
    if (!replaced && from == teamPosition(team, 1))
        return; // The team would be left without a leader.
    // If the pet stands in slot 2 and B in the target slot 4, B goes to slot 2 first and the pet
    // then takes slot 4. With slot 4 empty, replaced is null and slot 2 is cleared.
    if (from != 0)
        hub().setTempTeamInfo(from, replaced);
    hub().setTempTeamInfo(target, &pet);
}

/// 0 when the tutorial has nothing to show here.
int choosingStep() {
    if (stepDone(10004))
        return 0;
    return stepDone(3005) ? firstStepDue({{9004, 9003}, {10004, 10003}}) : 3005;
}

} // namespace

void newBianDuiCaoZuoLayer::bind(eng::Binder& layout) {
    card_.bind(layout);
    layout.button("xuanze", this, &newBianDuiCaoZuoLayer::xuanze);
    layout.button("xiangqing", this, &newBianDuiCaoZuoLayer::xiangqing);
    layout.button("fanhui", this, &newBianDuiCaoZuoLayer::fanhui);
}

void newBianDuiCaoZuoLayer::onLoaded() {
    shiftDown({this}, 0.5F);
    takeTouches(priority::kScreen);
    pet_ = gameData().getSelectItem();
    if (pet_)
        markPetSeen(*pet_);
    card_.show(pet_, {});
}

void newBianDuiCaoZuoLayer::xuanze() {
    playClick();
    choose();
}

void newBianDuiCaoZuoLayer::choose() {
    // Keeps the layer alive through the switch, as closeScreen still needs it after another screen
    // has been opened.
    const eng::Hold hold(this);
    switch (gameData().openMode) {
    case OpenMode::TeamPetChoice:
        if (pet_)
            placeInTeam(*pet_, gameData().getChangeItemIndex());
        hub().openbuzhen();
        break;
    case OpenMode::EnhancementPetChoice: hub().openqh_startup(); break;
    case OpenMode::EvolutionPetChoice: hub().openJinhua(); break;
    default: break;
    }
    closeScreen(this);
}

void newBianDuiCaoZuoLayer::xiangqing() {
    playClick();
    if (pet_)
        hub().openXiangQing(pet_->chaid);
}

void newBianDuiCaoZuoLayer::fanhui() {
    playClick();
    switch (gameData().openMode) {
    case OpenMode::TeamPetChoice: return hub().openBianDuiXuanZe();
    case OpenMode::EnhancementPetChoice: return hub().openqh_beibao();
    case OpenMode::EvolutionPetChoice: return hub().openjh_beibao();
    default: return;
    }
}

void newBianDuiCaoZuoLayer::onEnterFinished() {
    const eng::Vec2 name = card_.name()->position();
    if (const int step = choosingStep())
        showPointer(
            {.step = step, .rect = {name.x + 80, name.y - 550, 200, 80}, .offset = screenOffset() / 2, .parent = this},
            eng::weakCall(this, &newBianDuiCaoZuoLayer::choose));
}
