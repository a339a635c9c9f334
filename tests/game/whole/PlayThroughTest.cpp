// One account from its creation to the last boss, by touch.

#include "tests/game/stages/OnTheMap.h"
#include "tests/support/TutorialFollower.h"

namespace {

class PlayThrough : public test::OnTheMap {
protected:
    /// Does what the screen points at, for as long as it does.
    void followLessons() {
        // Obeying a cue may bring up the next one, so the loop asks again until nothing is pointed
        // at. A box that is still open then is confirmed, as it would cover the buttons.
        while (const auto cue = follower_.nextCue())
            follower_.obey(*cue);
        if (!boxText().empty())
            go("sure1");
    }

    void goHome() {
        followLessons();
        // Coming home may start further lessons, and these may lead away again. Hence the second
        // round, which ends at home.
        go("kuaijie_shouye");
        followLessons();
        go("kuaijie_shouye");
        ASSERT_TRUE(hub().isOpen(HubScreen::Home)) << testing::PrintToString(texts());
    }

    void clear(int stage) {
        // The levels and the stamina that a player would get from replaying and from waiting.
        editPlayer([&](server::Player& me) {
            // The chapter is the stage number without its last two digits: 10203 / 100 = 102. The
            // maximum keeps a level that is already higher.
            me.level = std::max(me.level, gameData().getZhanYi(stage / 100, stage)->need_level);
            me.grant({.stamina = 30});
            me.extraBagSlots += 5;
        });
        goHome();
        prepareStage(stage);
        tap("start");
        bot_.winQuickly();
        bot_.leaveVictory();
    }

private:
    test::TutorialFollower follower_{*this};
    test::BattleBot bot_{*this};
};

TEST_F(PlayThrough, ANewcomerLearnsBuysSummonsClearsTheMapAndComesBack) {
    playAsNewcomer();
    goHome();

    const int crystalsBefore = gameData().crystalNum;
    go("zhuye_shouchong");
    go("shop");
    go("goumai_01");
    stepUntil([&] { return gameData().crystalNum > crystalsBefore && !isLoading(); }, "the crystals");
    goHome();

    const int petsBefore = hub().petCount();
    go("kuaijie_zhaohuan");
    go("tenDraw");
    tapText(getConfigOfchinese("btn_ok"));
    stepUntil([] { return hub().isOpen(HubScreen::SummonResult); }, "the summoned pets");
    // Gives the reveals of the summoned pets time to run out before the count and the way back.
    wait(60);
    EXPECT_EQ(hub().petCount(), petsBefore + 10);
    go("fanhui");

    for (const int chapter : {102, 103})
        for (int stage = 1; stage <= 5; ++stage)
            clear(chapter * 100 + stage);
    goHome();
    // Taken just before the server stops, so that after the restart they show whether pets and
    // crystals were really stored.
    const int pets = hub().petCount();
    const int crystals = gameData().crystalNum;

    stopServer();
    startServer();
    playAtHome();
    openAdventure();
    EXPECT_EQ(countPictures("guanka_clear.png"), 3);
    EXPECT_EQ(hub().petCount(), pets);
    EXPECT_EQ(gameData().crystalNum, crystals);
}

} // namespace
