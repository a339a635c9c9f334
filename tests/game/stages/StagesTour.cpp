/*
 * Takes pictures of the map and team screens on the way through them, and follows the tutorial's
 * lessons pointer by pointer. A lesson takes the tutorial back first and then opens the screen
 * that shows its next pointer. Lessons that end at the start button prepare a refused battle, so
 * the last tap can be checked without leaving for the battle.
 */
#include "PlayerMgr.h"
#include "guide/GuideMgr.h"
#include "maoxian/MonsterInfoLook.h"
#include "tests/game/stages/OnTheMap.h"
#include "tests/support/Tour.h"
#include "widgets/ListView.h"
#include "widgets/heroItem.h"

namespace {

using TourStages = test::Tour<test::OnTheMap>;
INSTANTIATE_TOUR(TourStages);

TEST_P(TourStages, Maps) {
    playAtHome();
    openEvents();
    shot("map-events");
    go(row(201));
    shot("map-event-stages");
    openAdventure();
    shot("map-chapters");
    go(row(102));
    shot("map-stages");
    go(row(kClaimableStage)->find("xiangqing"));
    shot("map-stage-info");
    go("monster_icon01");
    shot("map-monster");
    // A position of zero means that the preview adds no offset of its own to the layout.
    EXPECT_EQ(shown<MonsterInfoLookLayer>()->position(), eng::Vec2()) << "the preview stands where the layout has it";
    hub().openCompetition();
    shot("map-contest");
}

TEST_P(TourStages, Teams) {
    playAtHome();
    pickStage(kNextStage);
    shot("team-reinforcements");
    go(row(rows().at(0)));
    shot("team-start");
    go("changeTeam");
    // Turns to the page of team 2, so the editor is pictured with both arrows' directions open.
    go("right");
    shot("team-editor");
    go(place(4));
    shot("team-picker");
    go(cellOf(savedCharacter().teams[0]));
    shot("team-card");
}

TEST_P(TourStages, RarerSights) {
    playAtHome();
    pickStage(kNextStage);
    shown<ListView>()->scrollToRow(levelMap().getEmployFriendJsonData().size());
    shot("team-strangers");
    go(row(levelMap().getEmployNotFriendJsonData()[0]["friendId"].asInt()));
    wait(1.4);
    shot("team-start-stranger");
    hub().openXiangQing(zhujiemian::getPetTempInfo(240).get());
    shot("pet-details-snack");
    go("fanhui");

    // The low level is for the picture of locked stages; it is raised again before the events are
    // opened, while the tickets stay.
    editPlayer([](server::Player& me) {
        me.level = 4;
        me.extraBagSlots = 100;
        me.tickets = {{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 12}};
    });
    openChapter(102);
    shot("map-stages-locked");
    editPlayer([](server::Player& me) { me.level = 15; });
    openEvents();
    shot("map-events-many");
}

// The tutorial's rectangles are fixed, so its tests run in both window shapes too.

TEST_P(TourStages, TheTeamLesson) {
    // The reply has to be ready before the login that asks for it.
    prepareReply(cmd::kBeginGame, R"({"result": true, "data": {"guideId": 1004}})");
    playAsNewcomer();
    int summoned = 0;
    editPlayer([&](server::Player& me) {
        // The pet's id is known only once it is added, so the lambda hands it out by reference for
        // the checks below.
        summoned = me.addPet(219).id;
        me.guideStep = 3000;
    });
    playAtHome();
    // The login may have put up masks of its own. They are removed until none is shown, so that
    // the next one belongs to the lesson.
    while (MaskLayer* mask = shown<MaskLayer>())
        mask->removeFromParent();
    rewindTutorial(3001);

    openEditor();
    shot("lesson-team-place");
    followPointerAt(place(4));
    shot("lesson-team-pet");
    followPointerAt(cellOf(summoned));
    followPointerAt(named("xuanze"));
    // The editor is still open here: in the lesson the choice is saved without going back first.
    EXPECT_EQ(savedCharacter().teams[3], summoned);
    shot("lesson-team-done");
    followPointerAt(named("kuaijie_maoxian"));

    followPointerAt(row(101));
    followPointerAt(row(10101));
    followPointerAt(row(rows().at(0)));
    prepareReply(cmd::kBattleStart, R"({"result": false})");
    followPointerAt(named("start"));
    EXPECT_EQ(lastRequest(cmd::kBattleStart)["zhanyi"].asInt(), 10101);
    // The step is saved although the battle itself was refused.
    EXPECT_EQ(savedCharacter().guideStep, 4004);
}

TEST_P(TourStages, TheSwipeLesson) {
    playAtHome();
    openAdventure();
    // The order matters: the tutorial is set back after the map is open but before the stage list,
    // which then shows the pointer.
    rewindTutorial(4013);
    go(row(102));
    followPointerAt(row(kNextStage));
    followPointerAt(row(rows().at(0)));
    shot("lesson-swipe");
    // The wrong direction must not complete the step. The next swipe turns to team 2, and the one
    // after it returns to team 1.
    swipe(100);
    EXPECT_FALSE(stepDone(5004));
    swipe(-100);
    EXPECT_EQ(gameData().getTeamIndex(), 2);
    swipe(100);
    EXPECT_EQ(gameData().getTeamIndex(), 1);
    wait(0.3);
    shot("lesson-summary");
    go("star1");
    prepareReply(cmd::kBattleStart, R"({"result": false})");
    followPointerAt(named("start"));
    EXPECT_TRUE(stepDone(5008));
}

TEST_P(TourStages, TheFriendLesson) {
    playAtHome();
    openAdventure();
    rewindTutorial(6004);
    go(row(102));
    shot("lesson-friend");
    followPointerAt(row(kNextStage));
    // The lesson's friend stands first in the list, and the same pet must then appear as the guest
    // in the fifth place.
    EXPECT_EQ(row(rows().at(0))->find<heroItem>("micon")->pet()->tempid, 200);
    followPointerAt(row(rows().at(0)));
    EXPECT_EQ(named<heroItem>("duiyuan5")->pet()->tempid, 200);
    wait(0.9);
    shot("lesson-friend-skill");
    // The arrow stands at a fixed point that a tall window lowers by a sixth of its offset, turned to point up; the
    // picture lies on the guest's line, which the team block lowers by a third.
    const auto pictured = [](std::string_view picture) {
        // The inner lambda keeps its own copy of the view, since the parameter is gone by the time
        // the nodes are searched.
        return [picture](eng::Node& node) {
            const auto* sprite = dynamic_cast<eng::Sprite*>(&node);
            return sprite && sprite->pictureName().ends_with(picture);
        };
    };
    const float dv = PlayerMgr::GetInstance()->getScreenDv();
    ASSERT_EQ(nodes(pictured("newbieGuide/arrow.png")).size(), 1U);
    const eng::Node* arrowNode = nodes(pictured("newbieGuide/arrow.png"))[0];
    EXPECT_FLOAT_EQ(arrowNode->x(), 320);
    // With a dv of 60 the arrow would stand at 400, and the picture below would lie 20 lower than
    // its template.
    EXPECT_FLOAT_EQ(arrowNode->y(), 410 - dv / 6);
    EXPECT_FLOAT_EQ(arrowNode->rotation(), -170);
    // Two nodes share this name. The hidden one is the template that gives the fixed position; the
    // visible one, looked up further down, carries the text.
    const auto guestTemplate =
        nodes([](eng::Node& node) { return node.name() == "skilldoc2" && !node.isVisible(); }, true);
    ASSERT_EQ(guestTemplate.size(), 1U);
    ASSERT_EQ(nodes(pictured("newbieGuide/friendSkillDec.png")).size(), 1U);
    const eng::Node* picture = nodes(pictured("newbieGuide/friendSkillDec.png"))[0];
    EXPECT_FLOAT_EQ(picture->x(), guestTemplate[0]->x() + 190);
    EXPECT_FLOAT_EQ(picture->y(), guestTemplate[0]->y() - dv / 3);
    // There it hides no text, the guest's line included, and points at that line from just below it.
    const eng::Rect arrow = arrowNode->windowBounds();
    for (const eng::Label* label : all<eng::Label>())
        EXPECT_TRUE(arrow.intersection(label->windowBounds()).empty()) << label->text();
    const eng::Rect guest = named("skilldoc2")->windowBounds();
    // Heights grow upwards, so the lower edge of the text must lie above the arrow's tip, by less
    // than 90.
    EXPECT_GT(guest.y, arrow.maxY());
    EXPECT_LT(guest.y - arrow.maxY(), 90);
    EXPECT_GT(arrow.middle().x, guest.x);
    go("star1");
    prepareReply(cmd::kBattleStart, R"({"result": false})");
    followPointerAt(named("start"));
    EXPECT_TRUE(stepDone(7004));
}

TEST_P(TourStages, TheStarRewardLesson) {
    playAtHome();
    openAdventure();
    rewindTutorial(20005);
    go(row(102));
    shot("lesson-stars");
    // The pointer must lie on the row's info button and not just anywhere on the row.
    followPointerAt(row(kClaimableStage)->find("xiangqing"));
    wait(0.7);
    shot("lesson-claim");
    followPointerAt(named("receiveAwards"));
    // The box shows that the answer has arrived; the saved flag is read after that.
    waitForBox("starReward");
    EXPECT_TRUE(savedCharacter().stages[kClaimableStage].rewardClaimed);
}

} // namespace
