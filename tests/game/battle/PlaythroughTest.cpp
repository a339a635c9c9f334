// Whole battles, played by the bot.

#include "CData.h"
#include "battle/Collaborator.h"
#include "battle/hud/Hud.h"
#include "guide/GuideMgr.h"
#include "server/game/Character.h"
#include "tests/support/BattleBot.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using State = test::BattleBot::State;

using BattlePlaythrough = test::Game;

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
    EXPECT_EQ(eng::director().sceneCount(), 1);
    for (int step = 1000; step <= 1004; ++step)
        EXPECT_TRUE(stepDone(step)) << step;
    EXPECT_TRUE(savedCharacter().stages.contains(10101));
    EXPECT_EQ(audio.music, "music/BGM/menu.m4a");
    EXPECT_FALSE(audio.musicPaused);
}

} // namespace
