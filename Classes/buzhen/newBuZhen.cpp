/*
 * Edits the current team on the pages of a TeamStrip. fillPage draws the places on the page, while
 * showAttInfo fills the number, hit points, traits and leader skill outside it, so a change of
 * team or members has to refresh both. Touches are sorted into swipes, holds and taps, and a tap
 * notes the slot and its pet in gameData for the picker. Edits collect in the hub's temporary team
 * and are passed on by send_2307 when the screen is left.
 */
#include "buzhen/newBuZhen.h"

#include "CData.h"
#include "TextLookup.h"
#include "guide/GuideMgr.h"
#include "guide/GuidePointer.h"
#include "maoxian/MapParts.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kTeamLessonOver = 3006;

} // namespace

void newBuZhenLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    strip_.bind(layout, "diban");
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        Place& place = places_[slot - 1];
        const std::string number = std::to_string(slot);
        layout.member("team_node" + number, place.block);
        layout.member("diban" + number, place.frame);
        layout.member("duiyuan" + number, place.icon);
        layout.member("atkStr" + number, place.attackCaption);
        layout.member("recStr" + number, place.recoveryCaption);
        layout.member("atk" + number, place.attack);
        layout.member("rec" + number, place.recovery);
        layout.member("type" + number, place.trait);
    }
    layout.member("pageBackground", pageBackground_);
    layout.member("duizhang_tubiao", leaderBadge_);
    layout.member("node_selectTeam", teamBlock_);
    layout.member("bottom", summaryBlock_);
    layout.member("team", number_);
    layout.member("left", left_);
    layout.member("right", right_);
    layout.member("hp", hp_);
    layout.member("lskill", skillName_);
    layout.member("lskilldoc", skillText_);
    // Arrows are passed on as swipes, so the left one counts as a swipe to the right, which
    // TeamStrip::follow turns into a step of -1.
    layout.button("left", this, [this] { turnByArrow(Swipe::Right); });
    layout.button("right", this, [this] { turnByArrow(Swipe::Left); });
    layout.button("chongzhi", this, &newBuZhenLayer::chongzhi);
    layout.button("fanhui", this, &newBuZhenLayer::fanhui);
}

void newBuZhenLayer::onLoaded() {
    shiftDown({summaryBlock_}, 1.0F / 2);
    shiftDown({teamBlock_}, 1.0F / 3);
    frame_.show("biandui_01");
    strip_.build([this](Row& page) { fillPage(page); });
    showAttInfo();
    takeTouches(priority::kScreen);
}

bool newBuZhenLayer::onTouchBegan(const eng::Touch& touch) {
    if (!strip_.area().contains(touch.location))
        return false;
    held_ = false;
    // The slot is fixed when the press begins. A hold on an empty place leaves held_ false, so
    // lifting the finger there still counts as a tap and opens the picker.
    press_.began([this, slot = slotAt(touch.location)] {
        const PetRef pet = hub().getTeamInfo().get(slot);
        held_ = pet != nullptr;
        if (held_)
            hub().openXiangQing(pet.get());
        return held_;
    });
    return true;
}

void newBuZhenLayer::onTouchMoved(const eng::Touch& /*touch*/) {
    press_.moved();
    held_ = false;
}

void newBuZhenLayer::onTouchEnded(const eng::Touch& touch) {
    // Here anything short of a swipe is a tap, so the gesture only times the hold.
    press_.moved();
    // The swipe is tested first. For a tap the place is looked up where the touch started, so a
    // finger that drifts a little still picks the place it first pressed.
    if (const Swipe swipe = swipeOf(touch); swipe != Swipe::None)
        turn(swipe);
    else if (const int slot = slotAt(touch.start); slot != 0 && !held_)
        changeplayer(slot);
    held_ = false;
}

int newBuZhenLayer::slotAt(eng::Vec2 point) const {
    // The templates are tested, not their copies on the page; the strip stands in the template's
    // place, so the bounds agree. The slot is read from the icon's tag, not from the index in
    // places_.
    for (const Place& place : places_)
        if (place.icon->windowBounds().contains(point))
            return place.icon->tag();
    return 0;
}

void newBuZhenLayer::turn(Swipe way) {
    // The strip refuses a turn past either end or during a slide, for example left from the last
    // team, and the figures then stay as they are.
    if (strip_.follow(way))
        showAttInfo();
}

void newBuZhenLayer::turnByArrow(Swipe way) {
    playClick();
    turn(way);
}

void newBuZhenLayer::changeplayer(int slot) {
    playClick();
    gameData().setChangeItem(hub().getTeamInfo().get(slot));
    gameData().setChangeItemIndex(slot);
    hub().openBianDuiXuanZe();
}

void newBuZhenLayer::chongzhi() {
    playClick();
    // Starts at slot 2, so the leader in slot 1 keeps its place.
    for (int slot = 2; slot <= kTeamSize; ++slot)
        hub().setTempTeamInfo(teamPosition(gameData().getTeamIndex(), slot), nullptr);
    strip_.refresh();
    showAttInfo();
}

void newBuZhenLayer::fanhui() {
    playClick();
    // An untouched team leaves the temporary copy empty, and then nothing is sent.
    if (!hub().getTempTeamInfo().empty())
        hub().send_2307();
    if (gameData().teamScreenCaller == kFromStartConfirmation)
        hub().openYuanjunSure();
    else
        hub().openHuanShou();
}

void newBuZhenLayer::fillPage(Row& page) const {
    const Team team = hub().getTeamInfo();
    page.sprite(pageBackground_, "ccbResources/out_ui/biandui_diban.png");
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        const Place& place = places_[slot - 1];
        Row block(page.add(eng::Node::create(), place.block), place.block);
        block.sprite(place.frame, "ccbResources/out_ui/biandui_d.png");
        block.sprite(place.icon, "ccbResources/out_ui/m_icon.png")->setTag(slot);
        block.copy(place.attackCaption);
        block.copy(place.recoveryCaption);
        // Empty places still get their frame, icon background and captions; only the level icon
        // and the two numbers need a pet.
        if (const PetRef pet = team.get(slot)) {
            block.icon(place.icon)->setData(pet, {.level = true});
            block.label(place.attack, pet->attack);
            block.label(place.recovery, pet->reply);
        }
    }
    page.copy(leaderBadge_);
}

void newBuZhenLayer::showAttInfo() {
    const int index = gameData().getTeamIndex();
    number_->setNumber(index);
    left_->setVisible(index > 1);
    right_->setVisible(index < kTeamCount);

    const Team team = hub().getTeamInfo();
    // The first filled slot supplies the leader skill, so with slot 1 empty the pet in slot 2
    // does. Empty slots add nothing to the sum: 100, none, 250 and none give 350.
    PetRef leader;
    int hp = 0;
    for (int slot = 1; slot <= kTeamSize; ++slot) {
        const PetRef pet = team.get(slot);
        const std::string trait = pet ? traitIcon(*pet) : std::string();
        places_[slot - 1].trait->setVisible(!trait.empty());
        places_[slot - 1].trait->setPicture(trait);
        hp += pet ? pet->hp : 0;
        if (!leader)
            leader = pet;
    }
    hp_->setNumber(hp);
    if (leader) {
        // An empty title is returned as it is, without a language lookup.
        const auto text = [](const std::string& title) { return title.empty() ? title : getLanguageDec(title); };
        skillName_->setText(text(leader->captainSkill.name));
        skillText_->setText(text(leader->captainSkill.description));
    }
}

void newBuZhenLayer::onEnterFinished() {
    if (stepDone(kTeamLessonOver))
        return;
    const float dv = screenOffset();
    if (stepDue(3002, 3001)) {
        GuideMgr::GetInstance()->setGuideIdState(3002, 1, false);
        // The callback captures only the slot number and calls a static method, so it uses nothing
        // of this layer when it runs.
        showPointer({.step = 3003,
                     .rect = {480, 522 - dv / 3, 100, 100},
                     .tip = GuideTip{{340, 360 - dv / 3}, {400, 200}, MaskLayer::Normal, {40, 32}, -20},
                     .parent = this},
                    [slot = places_.back().icon->tag()] { changeplayer(slot); });
    } else if (stepDone(3005)) {
        // Recorded before the pointer goes up, so that a later entry stops at the first check of
        // this method.
        GuideMgr::GetInstance()->setGuideIdState(kTeamLessonOver, 1, false);
        showPointer({.step = 4000,
                     .rect = {117, 6 - dv, 100, 100},
                     .tip = GuideTip{{340, 250 - dv}, {408, 100}, MaskLayer::Third, {50, 12}}},
                    [] { openMap(OpenMode::AdventureStages); });
        // This way out leads to the map and bypasses fanhui, so the edited team has to be sent
        // here.
        hub().send_2307();
    }
}
