// Winning, losing, reviving and leaving, with a server that answers and with one that does not.

#include "RatingStar/BattleMenuUI.h"
#include "battle/BattleRevive.h"
#include "battle/battleResult.h"
#include "battle/hud/Gauges.h"
#include "battle/team/SuperShot.h"
#include "maoxian/LevelMapMgr.h"
#include "server/game/Player.h"
#include "tests/game/battle/BattleFixture.h"
#include "zhujiemian/zhujiemian.h"

namespace battle {
namespace {

// Brings battles to an end by a win, a loss or the pause menu, and checks the report to the
// server, the offer to revive and the state of the hub afterwards. lose() and reachTheWin() get
// there by setting hit points and passing turns, while press() and reconnect() answer the boxes on
// the way. Replies that are prepared or swallowed have to be set up before the step that sends the
// request.
class BattleEnding : public test::Battle {
protected:
    // Nothing else can hurt the team once the monsters are pacified, so the 0 alone decides.
    // Setting it does not end the battle by itself: the loss comes with the turn that is passed
    // next. The wait leaves the offer half a second before a test taps in it.
    void lose() {
        pacify();
        fire().gauges().changePlayerHp(0);
        ASSERT_EQ(passTurn(), State::Lost);
        wait(0.5);
    }

    /// Plays until the last wave is cleared and the victory's animation starts.
    void reachTheWin() {
        // Made for a battle in the first of two waves. The second one is ended with a bare shot
        // because passTurn() would wait on past the start of the victory.
        clearWave();
        pacify(0);
        bot.shoot({1, 0});
        stepUntil([this] { return fire().waves().isWon(); });
    }

    void press(const char* captionKey) { tapText(getConfigOfchinese(captionKey)); }

    void reconnect() {
        server().closeConnections();
        waitForBox("socketErrConnection");
        press("text_retry");
        wait(1.5);
        settle();
    }

    void expectBackInTheHub() {
        settle();
        EXPECT_TRUE(shown<zhujiemian>());
        EXPECT_EQ(player().getBattleIndex(), 0);
        EXPECT_EQ(audio.music, "music/BGM/menu.m4a");
        EXPECT_FALSE(audio.musicPaused);
    }
};

TEST_F(BattleEnding, AWinIsReportedWithItsFigures) {
    startPlain();
    // One hit makes the one combo of the report. This is also the first of the 3 rounds; the other
    // two each clear a wave.
    hitOnce({0, 1});
    bot.waitForPlayer();
    // 755 of 1000 hit points is reported as 75, without the fraction.
    fire().gauges().changePlayerHp(755);
    fire().skills().makeReady(0);
    bot.useSkill(0);
    // From its starting row the ball touches only walls, so the two clearing shots add nothing to
    // the combo figures.
    placeBall(kBallStart);
    reachTheWin();
    bot.waitForPlayer();

    const JsonView report = lastRequest(cmd::kBattleResult);
    EXPECT_EQ(report.raw(), jsonObject({{"characterId", gameData().getCharactorId()},
                                        {"maxBatter", 1},
                                        {"totalBatter", 1},
                                        {"result", true},
                                        {"totalRounds", 3},
                                        {"hpRatio", 75},
                                        {"attackWeaknessNum", 0},
                                        {"useSkillNum", 1}}));
    // The stars on the map must be the same as those the server has saved.
    EXPECT_EQ(levelMap().getFBPassStar(101, 10101), savedCharacter().stages.at(10101).stars);
    bot.leaveVictory();
    expectBackInTheHub();
}

TEST_F(BattleEnding, AResultWithTooFewStarsTakesNoClaimForAStar) {
    startPlain();
    // The one condition in the reply, number 1, fills the first of the three star places and
    // leaves the others at 0.
    prepareReply(cmd::kBattleResult, R"({"result": true, "data": {"zhangjie": 101, "zhanyi": 10101, "fbType": 1,
                                          "star_conditions": [1], "rewardRec": 1, "curStar": 1, "star": 1}})");
    reachTheWin();
    bot.waitForPlayer();
    EXPECT_THAT(levelMap().getFBPassStar(101, 10101), ::testing::ElementsAre(1, 0, 0));
    EXPECT_FALSE(levelMap().getCanRecFBPassStarReward(101, 10101));
    bot.leaveVictory();
    expectBackInTheHub();
}

TEST_F(BattleEnding, TwoRevivesInARowAndThenGivingUp) {
    start();
    const int crystals = gameData().playerRecord.gold;
    for (int revives = 1; revives <= 2; ++revives) {
        lose();
        EXPECT_TRUE(audio.musicPaused);
        tap("onReviveClick");
        ASSERT_EQ(bot.waitForPlayer(), State::Turn);
        EXPECT_EQ(player().getHp(), player().getHpCeiling());
        // The price does not rise with the second revive: 6 crystals are gone after the first and
        // 12 after both.
        EXPECT_EQ(gameData().playerRecord.gold, crystals - 6 * revives);
        EXPECT_FALSE(audio.musicPaused);
        EXPECT_FALSE(fire().childByTag(tag::kLoss));
    }
    lose();
    tap("onCancelClick");
    // The box that follows the cancel is first answered with btn_no, and giving up must still work
    // after that.
    press("btn_no");
    wait(0.5);
    bot.giveUp();
    EXPECT_FALSE(lastRequest(cmd::kBattleResult)["result"].asBool());
    EXPECT_EQ(lastRequest(cmd::kBattleResult)["hpRatio"].asInt(), 0);
    expectBackInTheHub();
}

TEST_F(BattleEnding, FiveCrystalsBuyNoRevive) {
    start();
    // One crystal short of the price of 6.
    editPlayer([](server::Player& me) { me.crystals = 5; });
    lose();
    tap("onReviveClick");
    waitForBox("title_grystalNum");
    press("btn_ok");
    // The refusal comes before anything is sent, so the server never sees a request.
    EXPECT_TRUE(requests(cmd::kRevive).empty());
    expectBackInTheHub();
}

TEST_F(BattleEnding, AReviveThatGoesAstrayIsOfferedAgain) {
    start();
    lose();
    // Three ways to fail in turn: a reply that cannot be read, no reply until the connection is
    // made anew, and a refusal. After the first two the offer must be on show again, as the next
    // tap needs it.
    prepareReply(cmd::kRevive, "<html>");
    tap("onReviveClick");
    settle();
    ASSERT_TRUE(shown<BattleRevive>());

    wait(0.5);
    swallow(cmd::kRevive);
    tap("onReviveClick");
    reconnect();
    ASSERT_TRUE(shown<BattleRevive>());

    wait(0.5);
    prepareReply(cmd::kRevive, R"({"result": false})");
    tap("onReviveClick");
    waitForBox("title_grystalNum");
}

TEST_F(BattleEnding, ThePauseMenuLeadsOutAndNothingOfTheBattleLingers) {
    start();
    // A weak reference turns false once the layer is destroyed, which shows below that nothing
    // keeps the battle alive. A plain pointer could not tell.
    const eng::Weak<Fire> layer = &fire();
    const auto openExitBox = [this] {
        tap("battle_menu");
        wait(0.5);
        tap("sure1");
        waitForBox("cnt_battle");
    };
    openExitBox();
    press("btn_battleContinue");
    pacify();
    EXPECT_EQ(passTurn(), State::Turn);

    openExitBox();
    // These leave the super shot's animation, the slow motion and the pause flag in force at the
    // moment of leaving. The time scale, the looping sounds and a whole further battle then show
    // whether something was carried over.
    fire().gauges().setPlayerSp(100);
    fire().superShot().showAngerAni();
    fire().physics().playSlowAni();
    player().setPlayerPause(true);
    press("btn_exitBattle");
    expectBackInTheHub();
    EXPECT_FALSE(lastRequest(cmd::kBattleResult)["result"].asBool());
    EXPECT_FALSE(layer);
    EXPECT_EQ(eng::scheduler().timeScale(), 1);
    EXPECT_TRUE(audio.looping.empty());

    bot.enter(10101);
    EXPECT_EQ(bot.playToEnd(), State::Won);
}

TEST_F(BattleEnding, AnOpenPauseMenuMakesWayForTheLossAndTheVictory) {
    start();
    pacify();
    fire().gauges().changePlayerHp(0);
    bot.shoot({1, 0});
    // The ball is still on its way here, so the menu is open when the loss arrives.
    tap("battle_menu");
    ASSERT_TRUE(shown<BattleMenuUI>());
    ASSERT_EQ(bot.waitForPlayer(), State::Lost);
    EXPECT_FALSE(shown<BattleMenuUI>());
    tap("battle_menu");
    EXPECT_FALSE(shown<BattleMenuUI>()) << "it would open under the offer and take its touches";
    tap("onReviveClick");
    bot.waitForPlayer();

    reachTheWin();
    tap("battle_menu");
    ASSERT_TRUE(shown<BattleMenuUI>());
    ASSERT_EQ(bot.waitForPlayer(), State::Won);
    EXPECT_FALSE(shown<BattleMenuUI>());
}

TEST_F(BattleEnding, LeavingDuringTheWinReportsItOnce) {
    start();
    reachTheWin();
    // The exit is asked for and confirmed while the victory is already under way. The long wait
    // gives both ways out time to act, yet there may be one report, and it must still say that the
    // battle was won.
    fire()._gameExit();
    press("btn_exitBattle");
    wait(10);
    ASSERT_EQ(requests(cmd::kBattleResult).size(), 1U);
    EXPECT_TRUE(lastRequest(cmd::kBattleResult)["result"].asBool());
    EXPECT_EQ(all<battleResult>().size(), 1U);
}

TEST_F(BattleEnding, AResultThatGoesAstrayIsSentAgainUnchanged) {
    start();
    // The first report gets an unreadable reply, the second gets none, and the third, after the
    // reconnection, is answered normally.
    prepareReply(cmd::kBattleResult, "<html>");
    swallow(cmd::kBattleResult);
    reachTheWin();
    waitForBox("battle_result_unreadable");
    press("text_retry");
    reconnect();
    EXPECT_TRUE(shown<battleResult>());
    EXPECT_FALSE(isLoading());

    // By now the result has been accepted, so word of a reconnection must not send a fourth
    // report.
    push(cmd::kReconnect, R"({"result": true})");
    const std::vector<JsonView> reports = requests(cmd::kBattleResult);
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports.front().raw(), reports.back().raw());
}

} // namespace
} // namespace battle
