/*
 * Walks through the result screens and takes a picture of each stage on the way. The first two
 * tours show the screens with made-up results in an empty battle, while the last one plays a real
 * battle from the pause menu through a defeat, a revive and a victory back to the hub. The waits
 * are matched to the animations, so a change in their timing moves what the pictures show.
 */
#include "rules/StageRules.h"
#include "server/features/Hire.h"
#include "tests/game/results/ResultScreens.h"
#include "tests/support/BattleBot.h"
#include "widgets/upLevel.h"
#include "zhaohuan/newPetEffect.h"

namespace {

using TourResults = test::Tour<test::ResultScreens>;
INSTANTIATE_TOUR(TourResults);

TEST_P(TourResults, Victory) {
    enterEmptyBattle();
    PlayerMgr::GetInstance()->setMaxComboNum(27);
    // The experience is given after enterEmptyBattle() has noted the level at the start, and it
    // equals the "exp" of the result. The screen can thus count from the old level to the new one.
    editPlayer([](server::Player& player) { player.gainExperience(420); });
    showVictory(jsonObject(
        {{"money", 12500}, {"exp", 420}, {"petIdList", winPets({13, 57})}, {"stuffIdDict", jsonArray({2, 11})}}));
    wait(0.45);
    shot("victory-stars");
    waitFor<upLevel>();
    wait(0.4);
    shot("victory-level-up");
    waitFor<newPetEffect>();
    wait(1);
    shot("new-pet-ball");
    wait(1.8);
    shot("new-pet");
    wait(2);
    shot("victory-loot");

    showVictory(jsonObject({{"money", 300}, {"exp", 60}}), {1, 0, 1}, 3);
    wait(6);
    shot("victory-again");
}

TEST_P(TourResults, FriendPoints) {
    enterEmptyBattle();
    Json::Value owner = stranger();
    showFriendPoints(owner);
    shot("friend-points-stranger");
    owner["isFriend"] = true;
    showFriendPoints(owner);
    shot("friend-points");
}

TEST_P(TourResults, RoundARealBattle) {
    playAtHome();
    editPlayer([](server::Player& me) {
        // Forgetting the stage makes its stars new again, and the hired pet is what brings up the
        // friend points screen after the victory.
        me.stages.erase(10103);
        server::hireReinforcement(me, *me.world.allPlayers().at(20));
    });
    // Taken after the edit above, so that later differences come from the battle alone.
    const server::Character before = savedCharacter();
    test::BattleBot bot(*this);
    bot.enter(10103);
    bot.waitForPlayer();

    tap("battle_menu");
    wait(0.3);
    shot("results-pause");
    tap("sure1");
    tapCaption("btn_battleContinue");

    for (int turn = 0; turn < 30 && bot.waitForPlayer() == test::BattleBot::State::Turn; ++turn) {
        // With no hit points left, the shot that ends the turn also leads to defeat. The limit of
        // 30 turns keeps the loop finite if it does not.
        PlayerMgr::GetInstance()->setHp(0);
        bot.shoot({0, -1});
    }
    wait(0.3);
    shot("results-revive");
    tap("onReviveClick");
    settle();
    EXPECT_EQ(gameData().playerRecord.gold, before.crystals - kRevivePrice);

    bot.winQuickly();
    stepUntil([&] { return isEnabled("share"); });
    shot("results-victory");
    const server::Character after = savedCharacter();
    EXPECT_EQ(textOf("label_coin"), std::to_string(after.coins - before.coins));
    // Three of the star pictures are there whatever was earned, and each star won adds one more.
    EXPECT_EQ(countPictures("result/star.png"), 3 + starCount(after.stages.at(10103).stars));

    tap("fanhui");
    wait(0.8);
    shot("results-friend-points");
    hold(middleOf(named("micon")), 1);
    shot("results-lent-pet");
    // The first button closes the lent pet's details and uncovers the points again; the screen
    // itself is left by the next one.
    tap("fanhui");
    EXPECT_TRUE(sees(std::to_string(after.points)));
    tap("quxiao");
    stepUntil([] { return hub().isRunning(); }, "the hub");
}

} // namespace
