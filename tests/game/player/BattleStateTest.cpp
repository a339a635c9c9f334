/*
 * Drives the PlayerMgr singleton through its setters and reads back what it holds of a battle: hit
 * points, power, buffs, wave drops, captain flags and the nodes it remembers. State carries over
 * from one call to the next, so the order of calls inside a test is part of what is checked. The
 * last test needs a real scene stack, so it runs a whole game instead of the bare stage and
 * follows the change from the menus to the battle scene.
 */
#include "PlayerMgr.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;

constexpr int kInvincibility = 1601; // lasts 2 turns
constexpr int kVampire = 2501;       // gives back 3 %

class BattleStateTest : public test::GameStage {
protected:
    PlayerMgr& player = *PlayerMgr::GetInstance();
};

TEST_F(BattleStateTest, HitPointsAndPowerKeepTheirLimits) {
    player.setHp(-5);
    EXPECT_EQ(player.getHp(), 0);
    // The 0 is not the buff's time here, since a buff that is new takes its time from its own row.
    // Invincibility is therefore active, and it holds the hit points at 1.
    player.setPlayerBuffMap(kInvincibility, 0);
    player.setHp(0);
    EXPECT_EQ(player.getHp(), 1);

    // The steps build on each other. 150 is cut to the ceiling of 100, while -20 is stored as it
    // is, because there is no lower limit. With a ceiling of 0, setting 10 changes nothing and the
    // -20 of the step before stays, but setting 0 is accepted.
    const struct { int ceiling, set, stored; } steps[] = {{100, 150, 100}, {100, -20, -20}, {0, 10, -20}, {0, 0, 0}};
    for (const auto& step : steps) {
        player.setSpCeiling(step.ceiling);
        player.setSp(step.set);
        EXPECT_EQ(player.getSp(), step.stored) << step.set;
    }
}

TEST_F(BattleStateTest, ABuffStartsWithItsRowsTimeAndEndsAtZero) {
    // An id without a row is refused, so there is still no vampire buff and 1000 points of damage
    // give nothing back.
    EXPECT_FALSE(player.setPlayerBuffMap(424242, 3));
    EXPECT_EQ(player.replyHpByVampireBuff(1000), 0);

    EXPECT_TRUE(player.setPlayerBuffMap(kVampire, 9));
    // This reference points into the map. Renewing the buff changes the same entry, so the new
    // time can be read through it, but it must not be used once the buff has been removed.
    const sBuffData& buff = player.getPlayerBuffMap().begin()->second;
    EXPECT_EQ(buff.time, 2);
    // 3 % of 1099 is 32.97, and the fraction is cut off.
    EXPECT_EQ(player.replyHpByVampireBuff(1099), 32);
    // The result tells whether a buff was added or removed. Giving a held buff a new time does
    // neither, so this is false although the time changes.
    EXPECT_FALSE(player.setPlayerBuffMap(kVampire, 3));
    EXPECT_EQ(buff.time, 3);
    EXPECT_TRUE(player.setPlayerBuffMap(kVampire, 0));
    EXPECT_TRUE(player.getPlayerBuffMap().empty());
}

TEST_F(BattleStateTest, AttributesAndTargetCodes) {
    // One string for each attacker, one digit for each defender from 0 to 6. In "0021000",
    // attacker 1 gets ratio 2 against 2 and ratio 1 against 3.
    const char* expected[] = {"0000000", "0021000", "0102000", "0210000", "0000010", "0000100", "0000000"};
    for (int attacker = 0; attacker <= 6; ++attacker) {
        std::string row;
        for (int defender = 0; defender <= 6; ++defender)
            row += std::to_string(PlayerMgr::getAttRatio(attacker, defender));
        EXPECT_EQ(row, expected[attacker]) << attacker;
    }

    std::vector<int> targets;
    // Each code appends five entries to the same vector. A place that is not zero gives its
    // position from the left and a zero gives 0, so 10101 becomes 1, 0, 3, 0, 5. In -201020 the
    // sign does not matter and the leading 20 counts as the first place, which gives 1, 2, 0, 4,
    // 0.
    for (const int code : {10101, 0, -201020})
        PlayerMgr::getTargetObject(code, targets);
    EXPECT_THAT(targets, ElementsAre(1, 0, 3, 0, 5, 0, 0, 0, 0, 0, 1, 2, 0, 4, 0));
}

TEST_F(BattleStateTest, EachWaveHasItsOwnDropAndLayout) {
    // The keys count waves from 0 but the battle index counts from 1, so wave 1 reads "0" and wave
    // 2 reads "1". The empty object of wave 1 counts as no drop.
    player.setBattleData(parseJson(R"({"0": {}, "1": {"monst": 2, "petid": 13, "money": 40}, "2": null})"), 101, 10101,
                         2);
    EXPECT_EQ(player.getBattleData(), nullptr);
    // The layout number is the stage followed by two digits for the wave: 10101 and 01.
    EXPECT_EQ(player.getBattleinfo(), 1010101);
    EXPECT_FALSE(player.isFlashGame(1));

    player.setBattleIndex(2);
    ASSERT_NE(player.getBattleData(), nullptr);
    EXPECT_EQ(player.getBattleData()->petid, 13);
    EXPECT_EQ(player.getBattleinfo(), 1010102);
    EXPECT_TRUE(player.isFlashGame(2));

    player.setBattleIndex(6);
    EXPECT_EQ(player.getBattleinfo(), 0);
}

TEST_F(BattleStateTest, ClearingEndsTheBattleButKeepsWhatTheResultNeeds) {
    player.setBattleData(parseJson(R"({"0": {"money": 40}})"), 101, 10101, 2);
    player.setPlayerVec({Petinfo()});
    player.setPlayerBuffMap(kInvincibility, 0);
    player.setHp(80);
    player.setCaptainIgnoreVec({0, 0, 1, 0});
    player.setMaxComboNum(17);
    EXPECT_TRUE(player.isCaptainIgnor(PlayerMgr::Stop));
    EXPECT_FALSE(player.isCaptainIgnor(4));

    player.clearBattleData();
    // With invincibility still in force, setHp(0) would have left 1, so a true 0 shows that the
    // buff does not get in the way of clearing.
    EXPECT_EQ(player.getHp(), 0);
    EXPECT_EQ(player.getBattleIndex(), 0);
    EXPECT_TRUE(player.getPlayerVec().empty());
    EXPECT_FALSE(player.isCaptainIgnor(PlayerMgr::Stop));
    EXPECT_EQ(player.getMaxComboNum(), 17);
    // The 40 coins of the battle before must not turn up in one that starts without any drop data.
    player.setBattleData({}, 101, 10101, 2);
    EXPECT_EQ(player.getBattleData(), nullptr);
}

TEST_F(BattleStateTest, AMineGoesOffOnceAndNodesThatHaveGoneAreForgotten) {
    eng::Sprite* node = scene()->addChild(eng::Sprite::create());
    EXPECT_TRUE(player.isMinesweeper(node));
    EXPECT_FALSE(player.isMinesweeper(node));
    // The first question marks the node and the second finds the mark, so the mark has to be taken
    // off before the same node can go off again.
    player.removeMinesweeper(node);
    EXPECT_TRUE(player.isMinesweeper(node));

    player.setRelicSpVec(node);
    player.setCollideMonster(node);
    EXPECT_THAT(player.getRelicSpVec(), ElementsAre(node));
    // The scene owns the node. After it is removed and a tick has passed, both the list and the
    // single pointer must have let go of it.
    node->removeFromParent();
    step();
    EXPECT_TRUE(player.getRelicSpVec().empty());
    EXPECT_EQ(player.getCollideMonster(), nullptr);
}

using BattleSwitchTest = test::Game;

TEST_F(BattleSwitchTest, TheMenusStayBlackUntilTheCentredBattleSceneCoversThem) {
    // The window size has to be chosen before the game starts in it.
    windowPixels = {720, 1280};
    playAsVeteran();
    eng::Scene* menus = scene();
    PlayerMgr::GetInstance()->setBattleData({}, 101, 10101, 1);
    PlayerMgr::changeBattleScene();
    // Held weakly, so that the end of the test can see whether the curtain was really destroyed.
    const eng::Weak<eng::Node> curtain = menus->children().back();
    EXPECT_NEAR(curtain->windowBounds().y, 0, 0.01);

    wait(0.35);
    // Stops as soon as the battle scene takes over. Until then the curtain has to be there and
    // fully opaque on each tick, or the menus would show through.
    for (int tick = 0; tick < 6 && scene() == menus; ++tick, step())
        ASSERT_TRUE(curtain && curtain->opacity() == 255);
    ASSERT_EQ(eng::director().sceneCount(), 2);
    // A window of 720 x 1280 that is 640 units wide is 1137.78 units high. That is 177.78 more
    // than 960, and half of it lies below the scene.
    EXPECT_NEAR(scene()->y(), 88.89, 0.01);

    eng::director().popScene();
    step(3);
    EXPECT_EQ(curtain.get(), nullptr);
}

} // namespace
