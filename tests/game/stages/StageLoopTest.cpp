// From the map to a battle and back, by touch.

#include "guide/GuideMgr.h"
#include "tests/game/stages/OnTheMap.h"
#include "tests/support/BattleBot.h"

#include <numeric>

namespace {

// Plays whole battles through a bot that works on the fixture itself. The bot is a member, so it
// exists before the constructor's body logs in.
class StageLoop : public test::OnTheMap {
protected:
    StageLoop() { playAtHome(); }

    /// From the start confirmation to the stage's list.
    void win(int stage) {
        // The ASSERT below leaves only this method; the test that called it runs on.
        tap("start");
        ASSERT_EQ(bot.playToEnd(), test::BattleBot::State::Won);
        bot.leaveVictory();
        wait(1);
        // A victory can lead back to the list of event chapters. The stars stand on the stage's
        // row, so its chapter is opened first.
        if (hub().isOpen(HubScreen::EventChapters))
            go(row(stage / 100));
        // Each star is saved as a number of its own: {1, 0, 0} adds up to 1, and the row must then
        // show one star.
        const auto stars = savedCharacter().stages[stage].stars;
        EXPECT_EQ(starsIn(stage), std::accumulate(stars.begin(), stars.end(), 0));
    }

    test::BattleBot bot{*this};
};

class StageLoopOf : public StageLoop, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, StageLoopOf, ::testing::Values(10204, 20101, 30101));

TEST_P(StageLoopOf, ATeamWinsClaimsAndFindsItAllAfterARestart) {
    constexpr int kMostBattles = 8;
    const int stage = GetParam();
    // Index 5 is the second place of team 2, counting four places to a team. The pet goes into the
    // third place of team 1, which team()[2] reads after the restart.
    const int recruit = savedCharacter().teams[5];
    prepareStage(stage);
    go("changeTeam");
    putInTeam(3, recruit);
    go("fanhui");
    win(stage);
    EXPECT_TRUE(row(stage)->find("guanka_clear01"));
    EXPECT_TRUE(row(stage + 1)->find("guanka_new01"));

    // The bot does not aim for the stars, so it may need a few tries.
    for (int battles = 1; starsIn(stage) < 3; ++battles) {
        // The count starts at 1 for the battle already won above, so seven more tries are allowed,
        // eight battles in all.
        ASSERT_LT(battles, kMostBattles);
        // Stamina and a ticket are granted before another try, so that the stage's price does not
        // stop it.
        editPlayer([](server::Player& me) { me.grant({.stamina = 10, .tickets = {{1, 1}}}); });
        prepareStage(stage);
        win(stage);
    }
    ASSERT_TRUE(sparkles(stage));
    go(row(stage)->find("xiangqing"));
    go("receiveAwards");
    waitForBox("starReward");

    // With the server restarted and the player logged in again, what follows has to come from what
    // was stored.
    stopServer();
    startServer();
    playAtHome();
    openChapter(stage / 100);
    // The recruit was placed before the first battle, so this also shows that the changed team was
    // saved on the way.
    EXPECT_EQ(team()[2], recruit);
    EXPECT_EQ(starsIn(stage), 3);
    EXPECT_FALSE(sparkles(stage));
    EXPECT_TRUE(row(stage)->find("guanka_clear01"));
    EXPECT_TRUE(row(stage + 1)->find("guanka_new01"));
}

TEST_F(StageLoop, AnAbandonedBattleReturnsToTheMapAlsoAfterAChangeOfPets) {
    prepareStage(kNextStage);
    go("changeTeam");
    putInTeam(3, savedCharacter().teams[5]);
    go("fanhui");
    tap("start");
    ASSERT_EQ(bot.waitForPlayer(), test::BattleBot::State::Turn);
    go("battle_menu");
    go("sure1");
    tapCaption("btn_exitBattle");
    stepUntil([] { return hub().isRunning(); }, "the hub");
    wait(1);
    EXPECT_TRUE(hub().isOpen(HubScreen::AdventureChapters));
}

TEST_F(StageLoop, WinningAChaptersLastStageShowsItClearedAndTheNextChapter) {
    editPlayer([](server::Player& me) {
        // The stage before each of the two is marked as won with one star, so that the last stages
        // can be played at once.
        me.stages[10204] = {102, {1, 0, 0}};
        me.stages[30101] = {301, {1, 0, 0}};
    });
    for (const int stage : {10205, 30102}) {
        prepareStage(stage);
        tap("start");
        bot.winQuickly();
        bot.leaveVictory();
        // After a chapter's last stage the list of chapters is open, so the tag is the chapter's:
        // 10205 / 100 gives 102.
        EXPECT_TRUE(row(stage / 100)->find("guanka_clear01"));
        if (stage == 10205)
            EXPECT_THAT(rows(), ::testing::ElementsAre(103, 102, 101));
    }
    // The loop ended with 30102, so the event chapters are the list in view.
    EXPECT_EQ(textIn(301, "label_01a"), "Tickets: 1");
}

using GuidedStages = test::OnTheMap;

TEST_F(GuidedStages, ThePointersLeadThroughAllFourLessons) {
    playAsNewcomer();
    // This fixture has no bot of its own. The newcomer's first battle is played before the lessons
    // begin.
    test::BattleBot bot(*this);
    bot.playToEnd();
    bot.leaveVictory();
    editPlayer([](server::Player& me) {
        // The new pet takes the fourth place of team 1, and the saved step is set to match. The
        // login below then starts the tutorial from there.
        me.teams[3] = me.addPet(219).id;
        me.guideStep = 3006;
    });
    playAtHome();

    for (int battles = 0; !stepDone(7005); ++battles) {
        ASSERT_LT(battles, 4);
        // A battle has begun once there are more requests than at the start of the round. Until
        // then each pass answers one pointer.
        const std::size_t begun = requests(cmd::kBattleStart).size();
        while (requests(cmd::kBattleStart).size() == begun) {
            const MaskLayer* mask = waitFor<MaskLayer>(5);
            const int step = GuideMgr::GetInstance()->getCurGuideId();
            // These two steps wait for a swipe and not a tap: to the next team, then back.
            if (step == 5004 || step == 5005)
                swipe(step == 5004 ? -100 : 100);
            else
                tapAt(mask->toWindow(mask->clickRect().origin() + eng::Vec2(40, 40)));
            settle();
        }
        bot.winQuickly();
        bot.leaveVictory();
    }
    EXPECT_EQ(levelMap().getPassZhanYi(), 10105);
}

} // namespace
