/*
 * Shows the stage, the team pages and the guest before a battle, and sends the request that starts
 * it. onLoaded() hands the strip a callback, and fillPage() draws a page from the hub's team, the
 * level map's stage name and the guest's slot. From here the player goes on to the battle, to the
 * team editor or back to the choice of a guest. The flag mayStart_ ties startBattle() to a timer:
 * a start clears it, and clickStartBtn() sets it again.
 */
#include "yuanjun/yuanj_sure.h"

#include "CData.h"
#include "TextLookup.h"
#include "guide/GuidePointer.h"
#include "maoxian/LevelMapMgr.h"
#include "rules/Milestones.h"
#include "widgets/PetCard.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// After a start, further taps begin no other battle for this many seconds.
constexpr float kStartPauseSeconds = 6;
constexpr eng::Color kWarningRed{255, 0, 0};

} // namespace

void yuanj_sureLayer::bind(eng::Binder& layout) {
    strip_.bind(layout, "view_rec");
    summary_.bind(layout, this);
    layout.member("node_team", teamBlock_);
    layout.member("node_pellix", markerBlock_);
    layout.member("node_teamSkill", stageBlock_);
    layout.member("node_btn", buttonBlock_);
    layout.member("stageBackground", banner_);
    layout.member("name2", stageName_);
    layout.member("teamBackground", teamFrame_);
    layout.members("duiyuan%d", places_);
    layout.member("guest_tubiao", guestBadge_);
    layout.member("ord_skillName", leaderCaption_);
    layout.member("guest_skillName", guestCaption_);
    layout.member("skilldoc1", leaderSkill_);
    layout.member("skilldoc2", guestSkill_);
    layout.button("start", this, &yuanj_sureLayer::startBattle);
    layout.button("changeTeam", this, &yuanj_sureLayer::editTeam);
    layout.button("fanhui", this, &yuanj_sureLayer::fanhui);
}

void yuanj_sureLayer::onLoaded() {
    shiftDown({buttonBlock_}, 1.0F / 2);
    shiftDown({teamBlock_, markerBlock_, stageBlock_}, 1.0F / 3);
    strip_.build([this](Row& page) { fillPage(page); });
    summary_.gameLevelsInfo();
    takeTouches(priority::kScreen);
}

void yuanj_sureLayer::startBattle() {
    hub().send_2307();
    if (!std::exchange(mayStart_, false))
        return;
    playClick();
    // The mode names the map that waits behind the battle. A visit to the team screens leaves it naming none, and the
    // defeat would come back to this screen, its guest gone, and the event maps would not be asked for anew.
    OpenMode& mode = gameData().openMode;
    // A mode that already names one of the two maps is kept; another one is replaced according to
    // the dungeon type chosen on the level map.
    if (mode != OpenMode::AdventureStages && mode != OpenMode::EventStages) {
        const bool adventure = levelMap().getSelectFBType() == DungeonType::Adventure;
        mode = adventure ? OpenMode::AdventureStages : OpenMode::EventStages;
    }
    levelMap().send_battleBegin(true);
    scheduleOnce(&yuanj_sureLayer::clickStartBtn, kStartPauseSeconds);
}

void yuanj_sureLayer::editTeam() {
    playClick();
    hub().openbuzhen(kFromStartConfirmation);
}

void yuanj_sureLayer::fanhui() {
    playClick();
    hub().openYuanjun();
}

// No index comes in: the team is the one that the hub names at the time of the call.
void yuanj_sureLayer::fillPage(Row& page) const {
    const Team team = hub().getTeamInfo();
    // While the lesson's step is due, a fixed template stands in for the hired pet. The icon, the
    // badge and the skill line all use this one value, so they agree.
    const PetRef guest =
        stepDue(7003, 7002) ? zhujiemian::getPetTempInfo(kTutorialGuestTemplate) : team.get(kGuestSlot);

    page.sprite(teamFrame_, "ccbResources/out_ui/yuanjun_team.png");
    page.sprite(banner_, "ccbResources/out_ui/u_07.png");
    page.label(stageName_, levelMap().getNameZhanYi());
    // Slots count from 1 and places_ from 0: slot 1, the leader, goes to places_[0], and the guest
    // takes the last place filled.
    for (int slot = 1; slot <= kGuestSlot; ++slot)
        page.icon(places_[slot - 1])->setData(slot == kGuestSlot ? guest : team.get(slot), {.level = true});
    page.copy(leaderCaption_);
    page.copy(guestCaption_);
    if (const PetRef leader = team.get(1))
        page.label(leaderSkill_, leaderSkillLine(*leader));
    if (guest) {
        page.sprite(guestBadge_, "ccbResources/out_ui/biandui_leader.png");
        showGuestSkill(page, *guest);
    }
}

void yuanj_sureLayer::showGuestSkill(Row& page, const heroItemData& guest) const {
    // Only a friend's leader skill is shown. A stranger gets a red notice in its place, which
    // fades out and in again every two seconds.
    if (guest.isFriend) {
        page.label(guestSkill_, leaderSkillLine(guest));
        return;
    }
    eng::Label* warning = page.label(guestSkill_, getConfigOfchinese("notFriendGuestSkillName"));
    warning->setColor(kWarningRed);
    warning->run(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}
