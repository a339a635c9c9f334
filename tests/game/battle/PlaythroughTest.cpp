// Whole battles, played by the bot.

#include "CData.h"
#include "battle/Collaborator.h"
#include "battle/team/Ball.h"
#include "guide/GuideMgr.h"
#include "server/game/Player.h"
#include "tests/support/BattleCurve.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using State = test::BattleBot::State;

using BattlePlaythrough = test::Game;

// Lets the bot play whole battles: the newcomer's first one, the rest of the first chapter, one
// battle repeated from the same clock time, and every stage of the table with random teams. Each
// follows the same path: bring a team where needed, enter, play until the state is no longer a
// turn, then leave by the victory or by giving up. Leaving comes before the next enter(), as the
// battles of a test share one game.
TEST_F(BattlePlaythrough, ANewAccountPlaysTheFirstBattleThroughToTheHub) {
    playAsNewcomer();
    test::BattleBot bot(*this);
    ASSERT_EQ(bot.waitForPlayer(), State::Turn);
    EXPECT_EQ(zhujiemian::existing(), nullptr);
    EXPECT_EQ(battle::player().getPlayerVec().size(), 4U);
    EXPECT_FALSE(named<eng::Button>("battle_menu")->isEnabled());

    ASSERT_EQ(bot.playToEnd(), State::Won);
    bot.leaveVictory();

    EXPECT_TRUE(shown<zhujiemian>());
    // One scene means that the hub has replaced the battle and does not lie on top of it.
    EXPECT_EQ(eng::director().sceneCount(), 1);
    for (int step = 1000; step <= 1004; ++step)
        EXPECT_TRUE(stepDone(step)) << step;
    EXPECT_TRUE(savedCharacter().stages.contains(10101));
    EXPECT_EQ(audio.music, "music/BGM/menu.m4a");
    EXPECT_FALSE(audio.musicPaused);
}

TEST_F(BattlePlaythrough, ANewAccountsPetsWinTheFirstChapter) {
    playAtHome();
    test::BattleBot bot(*this);
    for (int stage = 10102; stage <= 10105; ++stage) {
        // Chosen anew before each stage, since the team expected of the intended player depends on
        // how far the adventure has gone.
        test::curve::bringTeam(*this, bot, stage, test::curve::Player::Intended);
        bot.enter(stage);
        ASSERT_EQ(bot.playToEnd(), State::Won) << stage;
        bot.leaveVictory();
    }
}

TEST_F(BattlePlaythrough, TheSameSeedGivesTheSameBattle) {
    playAtHome();
    const auto play = [this](double startTime) {
        // A new bot for each run, so that no state of the bot passes from one to the next.
        test::BattleBot bot(*this);
        // The battle seeds itself from the clock.
        clock.advance(startTime - clock.now());
        bot.enter(10305);
        std::vector<std::string> course;
        while (bot.waitForPlayer() == State::Turn) {
            const eng::Vec2 ball = bot.battle().ball().position();
            // Noted before each turn is played, so that two runs that part ways already differ at
            // the first turn affected.
            course.push_back(
                fmt::format("{} {} {} {}", ball.x, ball.y, battle::player().getHp(), battle::player().getSp()));
            bot.playTurn();
        }
        bot.leaveVictory();
        return course;
    };
    const double start = std::ceil(clock.now());
    const auto first = play(start);
    EXPECT_EQ(play(start), first);
    // Another start must give another course; otherwise the equality above would hold for battles
    // that ignore the seed altogether.
    EXPECT_NE(play(start + 1000), first);
}

/// Each takes every fourth stage, so that they can run side by side.
class BattleEveryStage : public test::Game, public ::testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 4;
};
// Range() leaves out its end, so the shares are 0 to 3.
INSTANTIATE_TEST_SUITE_P(, BattleEveryStage, ::testing::Range(0, BattleEveryStage::kShares));

TEST_P(BattleEveryStage, IsFinishedByRandomTeams) {
    playAtHome();
    editPlayer([](server::Player& player) { player.extraBagSlots = 1000; });
    // Seeded with the share's number, so that a failing share meets the same teams again when it
    // is run alone.
    eng::Random random(GetParam());
    test::BattleBot bot(*this, GetParam());
    const auto& templates = gameData().getAllTemplatePet();
    const auto& stages = gameData().tableRows("tb_zhanyi");
    // Share 1 plays rows 1, 5, 9 and so on; together the four shares cover each row once.
    for (std::size_t row = GetParam(); row < stages.size(); row += kShares) {
        // Two to four pets, which may repeat, and below a level from 1 to 20.
        std::vector<int> team(2 + random.below(3));
        for (int& id : team)
            id = templates[random.below(static_cast<int>(templates.size()))]->id;
        SCOPED_TRACE(fmt::format("stage {} with {}", stages[row]["id"].asInt(), fmt::join(team, " ")));
        bot.setTeam(team, 1 + random.below(20));
        bot.enter(stages[row]["id"].asInt());
        const auto expectBallInArena = [&bot] {
            const eng::Vec2 ball = bot.battle().ball().position();
            // The ball's centre must stay within 20 to 620 across and 205 to 890 up.
            EXPECT_TRUE(eng::Rect(20, 205, 600, 685).contains(ball)) << ball.x << ", " << ball.y;
        };
        // A loss is as good as a win here: what counts is that the battle comes to an end.
        if (bot.playToEnd(expectBallInArena) == State::Won)
            bot.leaveVictory();
        else
            bot.giveUp();
    }
}

} // namespace
