/*
 * Checks the list of reinforcements, the hire, and the start confirmation that it leads to. The
 * tests begin at home and come here through pickStage or prepareStage, then compare the screen
 * with the offer that levelMap() holds, with the saved character and with the requests sent. A
 * canned reply has to be prepared before the step that sends its request.
 */
#include "guide/MaskLayer.h"
#include "tests/game/stages/OnTheMap.h"
#include "widgets/ListView.h"
#include "yuanjun/yuanj_main.h"

using ::testing::ElementsAre;

namespace {

class Reinforcements : public test::OnTheMap {
protected:
    Reinforcements() { playAtHome(); }
};

TEST_F(Reinforcements, ATapHiresAndNeitherADragNorAHoldOnTheIconDoes) {
    pickStage(kNextStage);
    const JsonView first = levelMap().getEmployFriendJsonData()[0];
    const int owner = first["friendId"].asInt();
    EXPECT_EQ(textIn(owner, "name"), first["name"].asString());
    EXPECT_EQ(textIn(owner, "label_relations"), "Friend");

    // Neither a sideways drag on the row nor a hold on its icon may hire. The hold opens the pet's
    // details instead, which is why one "fanhui" follows.
    drag(middleOf(row(owner)), middleOf(row(owner)) + eng::Vec2(30, 0));
    hold(middleOf(row(owner)->find("micon")), 0.7);
    EXPECT_EQ(textOf("mno"), first["petId"].asString());
    go("fanhui");
    EXPECT_TRUE(requests(cmd::kHireReinforcement).empty());

    // Away from the icon, a hold of the same length counts as a tap and does hire.
    hold(middleOf(row(owner)), 0.7);
    settle();
    EXPECT_EQ(lastRequest(cmd::kHireReinforcement)["friendId"].asInt(), owner);
    EXPECT_EQ(named<heroItem>("duiyuan5")->pet()->tempid, first["petId"].asInt());
    EXPECT_NE(textOf("skilldoc2"), getConfigOfchinese("notFriendGuestSkillName"));

    go("fanhui");
    EXPECT_EQ(rows().at(0), owner);
    // One request over the whole test: coming back from the confirmation shows the offer again
    // without fetching it anew.
    EXPECT_EQ(requests(cmd::kReinforcements).size(), 1U);
    go("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::AdventureStages));
}

TEST_F(Reinforcements, TheIconsColumnReachesFromWhereItsTemplateStands) {
    pickStage(kNextStage);
    const JsonView first = levelMap().getEmployFriendJsonData()[0];
    // Drawn from its right edge, the template would cover none of the column that it stands for.
    shown<yuanj_mainLayer>()->find("micon")->setAnchor({1, 0});
    hold(middleOf(row(first["friendId"].asInt())->find("micon")) + eng::Vec2(20, 0), 0.7);
    EXPECT_EQ(textOf("mno"), first["petId"].asString());
}

TEST_F(Reinforcements, AStrangerLendsNoLeaderSkill) {
    pickStage(kNextStage);
    const int stranger = levelMap().getEmployNotFriendJsonData()[0]["friendId"].asInt();
    // Strangers are listed after the friends, so the number of friends is the index of the first
    // stranger. Without the scroll, row() could throw because that row is out of view.
    shown<ListView>()->scrollToRow(levelMap().getEmployFriendJsonData().size());
    EXPECT_EQ(textIn(stranger, "label_relations"), getConfigOfchinese("not_friend_relations"));
    go(row(stranger));
    EXPECT_EQ(textOf("skilldoc2"), getConfigOfchinese("notFriendGuestSkillName"));
}

TEST_F(Reinforcements, ARefusedOrBrokenHireOnlyClosesTheOverlay) {
    pickStage(kNextStage);
    // Three kinds of failure: no text at all, an array where an object belongs, and a proper
    // refusal. Even the refusal's message must not appear in a box.
    for (const char* reply : {"", "[]", R"({"result": false, "message": "server_notForHire"})"}) {
        prepareReply(cmd::kHireReinforcement, reply);
        go(row(rows().at(0)));
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(boxText(), "") << reply;
        // The next round taps a row of this same list, so the test stops here if the list has
        // closed.
        ASSERT_TRUE(hub().isOpen(HubScreen::Reinforcements));
    }
}

TEST_F(Reinforcements, AnEmptyOrOddOfferIsHarmless) {
    // One friend is a bare number, the other has fields of the wrong types and no id, and the
    // strangers are no list at all. Such entries still make rows, found under tag 0.
    prepareReply(cmd::kReinforcements, R"({"friend": [7, {"name": [], "petObj": 3}], "notfriend": "none"})");
    pickStage(kNextStage);
    go(row(0));
    hold(middleOf(row(0)->find("micon")), 0.7);
    EXPECT_FALSE(named("mno")) << "no one's pet has no details";
    EXPECT_TRUE(requests(cmd::kHireReinforcement).empty());

    // The tutorial is taken back before the empty offer arrives, so that a lesson could start;
    // with no row to point at, no mask may appear.
    rewindTutorial(4002);
    push(cmd::kReinforcements, "{}");
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(shown<MaskLayer>());
}

TEST_F(Reinforcements, ATeamThatWasOnlyChosenIsSavedBeforeTheOneBattleRequest) {
    prepareStage(kNextStage);
    // The first swipe goes towards a page before the first, and 50 is still too short a way, so
    // team 1 stays. One unit more, 51, turns to team 2.
    swipe(80);
    swipe(-50);
    EXPECT_EQ(gameData().getTeamIndex(), 1);
    swipe(-51);
    EXPECT_FALSE(isEnabled("duiwu2"));
    // The saved teams lie in one row, four places each, so index 4 is the first place of team 2.
    EXPECT_EQ(named<heroItem>("duiyuan1")->pet()->chaid, savedCharacter().teams[4]);

    forgetRequests();
    prepareReply(cmd::kBattleStart, R"({"result": false})");
    // The second tap follows closely on the first and must not send another battle request.
    go("start");
    go("start");
    EXPECT_THAT(commandsSent(), ElementsAre(cmd::kSaveTeams, cmd::kTeams, cmd::kBattleStart));
    EXPECT_EQ(savedCharacter().teamIndex, 2);

    wait(5);
    swallow(cmd::kBattleStart);
    tap("start");
    wait(0.5);
    // The count includes the request from before the pause: after 5 seconds a tap on start is
    // taken again.
    EXPECT_EQ(requests(cmd::kBattleStart).size(), 2U);
}

TEST_F(Reinforcements, AStartLeavesTheMapThatWasChosen) {
    prepareStage(20101);
    // The mode is set by hand to a map other than the event stage's own. No team screen was
    // visited since, so the start must leave it alone.
    gameData().openMode = OpenMode::AdventureStages;
    prepareReply(cmd::kBattleStart, R"({"result": false})");
    go("start");
    EXPECT_EQ(gameData().openMode, OpenMode::AdventureStages);
}

TEST_F(Reinforcements, AStartRestoresTheMapThatTheTeamScreensReplaced) {
    for (const auto& [stage, map] : {std::pair{10204, OpenMode::AdventureStages}, {20101, OpenMode::EventStages}}) {
        prepareStage(stage);
        go("changeTeam");
        // This opens the slot picker; the two steps back lead over the editor to the confirmation.
        go(place(2));
        go("fanhui");
        go("fanhui");
        // The refusal keeps the test out of a battle, so the mode can be read and the next stage
        // opened.
        prepareReply(cmd::kBattleStart, R"({"result": false})");
        go("start");
        EXPECT_EQ(gameData().openMode, map);
    }
}

} // namespace
