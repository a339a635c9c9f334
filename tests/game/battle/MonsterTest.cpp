// The monsters' side, and the way from wave to wave.

#include "battle/field/Bullets.h"
#include "battle/field/Props.h"
#include "battle/hud/ComboCounter.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/team/Buffs.h"
#include "battle/team/Traits.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle {
namespace {

using testing::ElementsAre;

using BattleMonsterRecord = test::GameStage;

// Checks the monsters' countdowns, buffs, attacks and drops, and the change from one wave to the
// next. The first two tests work on a bare MonsterInfo; the others run a battle, mostly the plain
// one with its round numbers, so that each loss of hit points can be traced to one attack. Skills
// are either set off directly, without a turn, or used by casters added to the wave, which act
// when endTurnAt() ends a turn.
TEST_F(BattleMonsterRecord, SkillsTakeTurnsEachAfterItsOwnWait) {
    const auto sixTurns = [](std::array<int, 2> skills, std::array<int, 2> waits) {
        const configMonsterItem row{.skill_id = skills, .skill_bouts = waits};
        MonsterInfo monster(row, 0);
        std::vector<int> fired(6);
        std::generate(fired.begin(), fired.end(), [&] { return monster.countDown(); });
        return fired;
    };
    // A wait starts when the skill before it has fired: 7 comes in turn 2, 8 one turn later, and 7
    // again two turns after that, in turn 5.
    EXPECT_THAT(sixTurns({7, 8}, {2, 1}), ElementsAre(0, 7, 8, 0, 7, 8));
    // An empty slot is passed over together with its wait, so 7 comes every second turn and not
    // every third.
    EXPECT_THAT(sixTurns({7, 0}, {2, 1}), ElementsAre(0, 7, 0, 7, 0, 7));
    EXPECT_THAT(sixTurns({0, 8}, {1, 3}), ElementsAre(0, 0, 8, 0, 0, 8));
    EXPECT_THAT(sixTurns({0, 0}, {1, 2}), ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(BattleMonsterRecord, ASecondBuffOfATypeOnlySetsTheTurns) {
    const configMonsterItem row;
    MonsterInfo monster(row, 0);
    monster.setMosterBuffMap(1001, 9);
    monster.setMosterBuffMap(-1, 9);
    EXPECT_EQ(monster.getMosterBuffMap().size(), 1U);
    EXPECT_EQ(monster.getBuffCdTime(10), 3);
    // 1005 is of the same type 10 as 1001. The id stays 1001, but the turns are set anew, and the
    // single update below uses them up.
    monster.setMosterBuffMap(1005, 1);
    EXPECT_EQ(monster.getBuffId(10), 1001);
    monster.updateBuff();
    EXPECT_EQ(monster.getBuffId(10), 0);
}

class BattleMonsters : public test::Battle {
protected:
    /// Adds one that uses the skill in every turn.
    void addCaster(int skillId, eng::Vec2 position) {
        // The row is a copy, so the changes to its skills do not touch the game's table.
        rows_.push_back(*gameData().getConfigOfMonster(1010101));
        rows_.back().skill_id = {skillId, 0};
        rows_.back().skill_bouts = {1, 0};
        fire().monsters().createMonster(rows_.back(), position);
        wait(1);
    }

    /// Ends the turn with the ball at that place.
    void endTurnAt(eng::Vec2 position) {
        // A turn ends only after a shot, so one is taken and stopped at once. The ball is moved
        // after the halt, as it would otherwise fly on from the new place.
        bot.shoot({1, 0});
        halt(fire().ball().body());
        placeBall(position);
        bot.waitForPlayer();
    }

    // Members are destroyed after this body has run, so the engine stops while the rows of the
    // added monsters still exist.
    ~BattleMonsters() override { stopEngine(); }

private:
    // A deque leaves its elements where they are when it grows at the end, so a row handed to
    // createMonster() stays valid when the next caster is added.
    std::deque<configMonsterItem> rows_;
};

TEST_F(BattleMonsters, SkillsHitTheBallWhereTheyReach) {
    startPlain();
    const struct {
        int skill;
        eng::Vec2 ball;
        int loss;
    } cases[] = {
        // The caster stands at (180, 620).
        {201, {240, 300}, 120}, {201, {320, 560}, 120}, {201, {320, 300}, 0}, // cross
        {301, {320, 560}, 160}, {301, {320, 480}, 0},                         // blast
        {401, {220, 450}, 150}, {401, {320, 560}, 0},                         // fan
        {501, {320, 300}, 0},                                                 // thunder without a warning
        {601, {180, 300}, 100}, {601, {270, 290}, 0},                         // bullets
        {701, {580, 250}, 90},                                                // storm
        {900, {580, 250}, 60},                                                // three homing shots
        {12345, {320, 560}, 0},
    };
    player().setPlayerAttackFlag(false);
    for (const auto& each : cases) {
        // Full again for each case, so that losses do not add up.
        player().setHp(1000);
        placeBall(each.ball);
        // The distances decide. The cross hits a ball 60 to the side or 60 below, but not one 140
        // to the side and 320 below. The blast reaches about 152, to (320, 560), but not 198, to
        // (320, 480).
        fire().monsterAttacks().createMonsterSkill(monster(0), each.skill);
        wait(3.5);
        EXPECT_EQ(1000 - player().getHp(), each.loss) << each.skill << " on " << each.ball.x << ", " << each.ball.y;
    }
}

TEST_F(BattleMonsters, ThunderStrikesWhereItWarned) {
    startPlain();
    addCaster(501, {100, 780});
    addCaster(501, {540, 780});
    endTurnAt({320, 455});
    EXPECT_EQ(countPictures("warning/3.png"), 2);
    // The ball has moved 40 since the warnings, and both strikes still reach it.
    endTurnAt({360, 455});
    EXPECT_EQ(player().getHp(), 1000 - 2 * 170);
    // The wave's own three monsters are 0 to 2, so this is the first caster. From here on only the
    // second can strike, and the total grows by 170 once.
    monster(3).info->setHp(0);
    endTurnAt({420, 455});
    EXPECT_EQ(player().getHp(), 1000 - 2 * 170);
    endTurnAt({420, 455});
    EXPECT_EQ(player().getHp(), 1000 - 3 * 170) << "not where the dead one had aimed";
}

TEST_F(BattleMonsters, TrapsPlacedTogetherGetDifferentPlaces) {
    startPlain();
    placeBall({320, 520});
    fire().monsterAttacks().createMonsterSkill(monster(0), 805);
    wait(1);
    EXPECT_EQ(tagged(tag::kProp).size(), 2U);
    fire().props().showDisorder(5, 10);
    // A place that is already in the set is refused by emplace(). The skill laid two traps and
    // showDisorder() adds five, hence the seven places.
    std::set<std::pair<float, float>> places;
    for (const eng::Node* mine : tagged(tag::kProp))
        EXPECT_TRUE(places.emplace(mine->x(), mine->y()).second);
    EXPECT_EQ(places.size(), 7U);
}

TEST_F(BattleMonsters, WhatIsUnderWaySkipsAMonsterThatHasGone) {
    startPlain();
    fire().monsterAttacks().createMonsterSkill(monster(0), 900);
    // Long enough for the shots to be on their way, but not for them to land, before their monster
    // goes.
    wait(1);
    player().setSpecialSkillPos({600, 620});
    createSpecialBody(fire(), *gameData().getConfigOfTb_specialSkill(10101));
    monster(0).info->setHp(0);
    fire().monsters().removeDead(0);
    wait(4);
    // Two entries, as the first monster is off the list by now.
    EXPECT_THAT(monsterLosses(), ElementsAre(0, 177));
    EXPECT_EQ(player().getHp(), 1000);
}

TEST_F(BattleMonsters, OnlyTheFirstCarrierOfTheDropShowsIt) {
    playAtHome();
    // Prepared before the battle is entered, because the drops come with the answer to its start.
    prepareReply(cmd::kBattleStart,
                 R"({"result": true, "data": {"0": {"monst": 1010101, "petid": 200, "stuffid": 3, "money": 70}}})");
    bot.enter(10101);
    bot.waitForPlayer();
    clearWave();
    // A pet of more than four stars counts under label_drop3, others under label_drop2.
    const bool rare = gameData().getConfigOftb_pet_template(200)->star > 4;
    EXPECT_EQ(textOf("label_coin"), "70");
    EXPECT_EQ(textOf("label_drop1"), "1");
    EXPECT_EQ(textOf(rare ? "label_drop3" : "label_drop2"), "1");
    EXPECT_EQ(textOf(rare ? "label_drop2" : "label_drop3"), "0");
}

TEST_F(BattleMonsters, AShotAfterAKillingSkillClearsTheWaveOnce) {
    start(10104);
    // The buff and the prop are there only for the end of the test, which expects neither to reach
    // the next wave.
    addSkillBuff(fire(), 1301, 1);
    fire().props().place(4);
    pacify(1);
    release(701);
    stepUntil([this] { return fire().slingshot().isReady(); });
    // The skill has already killed the wave when the ball leaves, so skill and shot could each
    // lead on to the next one.
    bot.shoot({1, 0});
    ASSERT_FALSE(fire().getCanShoot());
    fire().combo().dropSpAni(kBallStart);

    bot.waitForPlayer();
    EXPECT_EQ(countPictures("item/relics.png"), 0) << "the shot's orbs are not left lying";
    // Time for a second change of wave, if there were one. The wave, the turn and the attacking
    // pet must each have moved on by exactly one.
    wait(10);
    EXPECT_TRUE(fire().slingshot().isReady());
    EXPECT_EQ(player().getBattleIndex(), 2);
    EXPECT_EQ(fire().hud().turn(), 2);
    EXPECT_EQ(player().getCurAttPetIndex(), 1);
    EXPECT_EQ(tagged(tag::kMonster).size(), 4U);
    EXPECT_EQ(fire().ball().position(), kBallStart);
    EXPECT_TRUE(player().getPlayerBuffMap().empty());
    EXPECT_TRUE(tagged(tag::kProp).empty());
}

} // namespace
} // namespace battle
