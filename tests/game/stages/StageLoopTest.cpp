// From the map to a battle and back, by touch.

#include "tests/game/stages/OnTheMap.h"
#include "tests/support/BattleBot.h"

#include <numeric>

namespace {

class StageLoop : public test::OnTheMap {
protected:
    StageLoop() { playAtHome(); }

    /// From the start confirmation to the stage's list.
    void win(int stage) {
        tap("start");
        ASSERT_EQ(bot.playToEnd(), test::BattleBot::State::Won);
        bot.leaveVictory();
        wait(1);
        if (hub().isOpen(HubScreen::EventChapters))
            go(row(stage / 100));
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
        ASSERT_LT(battles, kMostBattles);
        editPlayer([](server::Player& me) { me.grant({.stamina = 10, .tickets = {{1, 1}}}); });
        prepareStage(stage);
        win(stage);
    }
    ASSERT_TRUE(sparkles(stage));
    go(row(stage)->find("xiangqing"));
    go("receiveAwards");
    waitForBox("starReward");

    stopServer();
    startServer();
    playAtHome();
    openChapter(stage / 100);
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
    tapText(getConfigOfchinese("btn_exitBattle"));
    stepUntil([] { return hub().isRunning(); }, "the hub");
    wait(1);
    EXPECT_TRUE(hub().isOpen(HubScreen::AdventureChapters));
}

} // namespace
