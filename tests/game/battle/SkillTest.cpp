// The pets' side: active skills, buffs, traits, captains and the ground.

#include "battle/field/Bullets.h"
#include "battle/field/Obstacles.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/PetBar.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/team/Buffs.h"
#include "battle/team/Traits.h"
#include "engine/input/TouchDispatcher.h"
#include "rules/Kinds.h"
#include "tests/game/battle/BattleFixture.h"
#include "zhujiemian/zhujiemian.h"

namespace battle {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr eng::Vec2 kUp{0, 1};

// Both helpers return only after the effect has played out, so tests can read losses and hit
// points straight away.
class BattleSkill : public test::Battle {
protected:
    /// Releases the skill, and waits until the player may go on.
    void cast(int skillId) {
        release(skillId);
        // The slingshot becomes ready again when the skill is over, whatever the skill does, which
        // makes it the common signal for all of them.
        stepUntil([this] { return fire().slingshot().isReady(); }, "the skill to end", 3);
    }

    /// A full-screen attack of 100 by the first monster.
    void sufferStorm() {
        wait(1.2);
        fire().monsterAttacks().createMonsterSkill(monster(0), 701);
        wait(1);
    }
};

TEST_F(BattleSkill, APetsSkillIsOfferedWhenItsTurnsHaveRunDown) {
    startPlain();
    const eng::Vec2 icon(570, 107);
    // For six turns a tap on the icon must open nothing. Only after the sixth has passed is the
    // skill offered.
    for (int turn = 0; turn < 6; ++turn) {
        tapAt(icon);
        EXPECT_FALSE(named("skill_use"));
        placeBall(kBallStart);
        passTurn();
    }
    pacify();
    eng::touches().press(icon);
    // A long press shows the description after somewhere between 0.6 and 0.8 seconds. Letting go
    // closes it and leaves the offer with its cost.
    wait(0.6);
    EXPECT_FALSE(named("label_mname"));
    wait(0.2);
    EXPECT_EQ(textOf("label_skillname2"), "Spark Shower");
    eng::touches().release(icon);
    EXPECT_FALSE(named("label_mname"));
    EXPECT_EQ(textOf("label_costSp"), "6");
    tapAt({320, 800});
    EXPECT_FALSE(named("skill_use")) << "a touch on the field closes the offer";

    tapAt(icon);
    wait(0.5);
    tap("skill_use");
    // The cut-in is playing, so this shot must be refused and the turn kept. The skill then
    // strikes all monsters for 300 - 3 = 297.
    bot.shoot(kUp);
    EXPECT_TRUE(fire().getCanShoot()) << "no shot during the cut-in";
    bot.waitForPlayer();
    EXPECT_THAT(monsterLosses(), Each(297));
    // Using the skill starts its countdown afresh.
    EXPECT_FALSE(fire().skills().isReady(0));
    EXPECT_EQ(fire().skills().timesUsed(), 1);
}

TEST_F(BattleSkill, EverySkillEndsAndGivesItsBuffs) {
    startPlain();
    for (const JsonView& row : gameData().tableRows("tb_skill")) {
        const skill_ItemData& skill = *gameData().getConfigOfskill(row["skillId"].asInt(), 1);
        // The table holds a row for each level, while the lookup above asks for level 1. Skipping
        // the others avoids casting the same skill repeatedly.
        if (row["level"].asInt() != 1)
            continue;
        SCOPED_TRACE(skill.skillId);
        pacify();
        cast(skill.skillId);
        // Target 1 means the player's side. Otherwise the buff is looked for on the third monster,
        // which stands in for the rest.
        const auto& buffs = skill.target == 1 ? player().getPlayerBuffMap() : monster(2).info->getMosterBuffMap();
        // A buff id of 0 marks an unused slot.
        for (const int buffId : skill.buffId)
            EXPECT_TRUE(buffId == 0 || buffs.contains(gameData().getConfigOfskillBuff(buffId)->type));
    }
    // Even more buffs than the display has icons for.
    addSkillBuff(fire(), 1501, 1);
    // No turn passes between the casts, so the player's buffs pile up. The display has to cope
    // with more than eight and the turn must still end.
    ASSERT_GT(player().getPlayerBuffMap().size(), 8U);
    EXPECT_TRUE(named("buff08"));
    EXPECT_EQ(passTurn(), State::Turn);
}

TEST_F(BattleSkill, ImmediateEffects) {
    startPlain();
    cast(801);
    EXPECT_THAT(monsterLosses(), Each(372)) << "250 % of 100, times 1.5, less 3";
    // An odd number shows the rounding: a quarter of 1001 is 250.25, and 750 are left.
    pacify(1001);
    cast(901);
    EXPECT_THAT(monsterHps(), Each(750));
    cast(1701);
    EXPECT_EQ(monster(1).info->getCdNum(), 101);
    player().setHp(800);
    cast(1201);
    EXPECT_EQ(player().getHp(), 960);
    // The second healing would lead to 1120 and is held at the ceiling of 1000.
    cast(1201);
    EXPECT_EQ(player().getHp(), 1000);
    cast(201);
    EXPECT_FLOAT_EQ(fire().ball().speedRatio(), 1.6F);
    player().setSp(80);
    cast(301);
    EXPECT_EQ(player().getSp(), 100);
    // The full gauge sets the ratio of a super shot. It replaces the 1.6 from before and is not
    // multiplied by it.
    EXPECT_EQ(fire().ball().speedRatio(), 5);
}

TEST_F(BattleSkill, BuffsOnAHit) {
    startPlain();
    player().setHp(500);
    for (const int skill : {1501, 2301, 2501})
        cast(skill);
    hitOnce(kUp);
    // 100 * 1.5 * 2 = 300, without the usual 3 taken off.
    EXPECT_EQ(monsterLosses()[1], 300) << "critical, and no defence";
    EXPECT_EQ(player().getHp(), 500 + 291) << "3 % of the 9700 that are left";
}

// The storm of 100 loses 10 to the team's defence, so 90 get through. Under the first buff it is
// 50 - 10 = 40, where halving last would give 45. The attacker then loses 80 itself, and the
// others nothing.
TEST_F(BattleSkill, BuffsOnTheTeamsDamage) {
    startPlain();
    sufferStorm();
    EXPECT_EQ(player().getHp(), 910);
    cast(2001);
    sufferStorm();
    EXPECT_EQ(player().getHp(), 870) << "halved before the defence";
    EXPECT_THAT(monsterLosses(), ElementsAre(80, 0, 0));
    cast(1601);
    player().setHp(5);
    sufferStorm();
    // The second buff keeps the team alive with a single point.
    EXPECT_EQ(player().getHp(), 1);
}

// Each string holds the player's hit points, whether a buff icon shows, the third monster's loss
// and its attribute. The player loses 80 in each of two turns and the monster 120 in each of
// three. The changed attribute 1 lasts two turns and then returns to 3.
TEST_F(BattleSkill, BuffsLastTheirTurns) {
    startPlain();
    addSkillBuff(fire(), 1010, 1);
    cast(1001);
    cast(1401);
    std::vector<std::string> turns;
    for (int turn = 0; turn < 4; ++turn) {
        placeBall({320, 455});
        passTurn();
        turns.push_back(fmt::format("{} {} {} {}", player().getHp(), named("buff01") != nullptr, monsterLosses()[2],
                                    monster(2).info->getAttribute()));
    }
    EXPECT_THAT(turns, ElementsAre("920 true 120 1", "840 false 240 1", "840 false 360 3", "840 false 360 3"));
}

// The log stands between the ball and the middle monster. Two shots go through it for 147 each,
// and the third is stopped.
TEST_F(BattleSkill, TheBallPassesThroughObstaclesForTwoTurns) {
    startPlain();
    constexpr int kLog = 2;
    fire().obstacles().createObstacle(*gameData().getConfigOftb_obstacle(kLog), {320, 480});
    cast(1801);
    for (const int loss : {147, 147, 0}) {
        pacify();
        placeBall(kBallStart);
        bot.shoot(kUp);
        wait(0.35);
        // Halted soon after the first blow, so that a rebound cannot add a second one to the loss.
        halt(fire().ball().body());
        bot.waitForPlayer();
        EXPECT_EQ(monsterLosses()[1], loss);
    }
}

TEST_F(BattleSkill, ClonesJoinOneShotAndHitLikeTheTrait) {
    startPlain();
    player().setSpecilSkillId(10004);
    placeBall({280, 300});
    cast(2601);
    // Clones wait for a shot however long it takes. They leave when that shot is over.
    wait(5);
    ASSERT_EQ(tagged(tag::kClone).size(), 2U);
    bot.shoot(kUp);
    stepUntil([this] { return monsterLosses()[0] > 0; });
    EXPECT_EQ(monsterLosses()[0], 147);
    EXPECT_EQ(player().getComboNumber(), 2);
    bot.waitForPlayer();
    EXPECT_THAT(tagged(tag::kClone), IsEmpty());
}

// Every row places the ball and the trait's origin, then lists the loss of each monster. A row
// attack of 120 against wood gives 120 * 1.5 - 3 = 177, and a column of water 120 * 0.7 - 3 = 81.
// The zeros matter as much: they show whom the shape must not reach.
TEST_F(BattleSkill, TraitsStrikeWhomTheyReach) {
    startPlain();
    const struct {
        int trait;
        eng::Vec2 ball, origin;
        std::vector<int> losses;
    } cases[] = {
        {10101, kBallStart, {180, 578}, {177, 0, 177}},   // row
        {20102, kBallStart, {180, 578}, {81, 0, 0}},      // column, of water against wood
        {10108, kBallStart, {320, 600}, {132, 132, 132}}, // cross
        {10103, kBallStart, {220, 660}, {132, 132, 0}},   // blast
        {10109, {250, 540}, {300, 560}, {0, 0, 162}},     // fan
        {40105, kBallStart, {180, 578}, {0, 0, 127}},     // thunder, on the weakest
        {40211, kBallStart, {180, 578}, {162, 162, 162}}, // storm
        {10114, kBallStart, {180, 578}, {117, 0, 0}},     // direct
        {10004, {320, 620}, {180, 578}, {147, 147, 147}}, // bullets
    };
    for (const auto& each : cases) {
        pacify();
        // One point less makes the third monster the weakest, which the thunder looks for. The
        // point is given back before the losses are compared.
        monster(2).info->setHp(kPacifiedHp - 1);
        placeBall(each.ball);
        player().setSpecialSkillPos(each.origin);
        // A direct trait strikes the monster that was hit, so one has to be named although no ball
        // has touched it.
        player().setCollideMonster(monster(0).node);
        createSpecialBody(fire(), *gameData().getConfigOfTb_specialSkill(each.trait));
        wait(1);
        monster(2).info->setHp(monsterHps()[2] + 1);
        EXPECT_EQ(monsterLosses(), each.losses) << each.trait;
    }
}

// The pet's attribute decides on the boost, the bullet's own on the advantage over wood. With a
// water pet the fire bullet still gets its 1.5 and then the boost of 2.5: 375 - 3 = 372.
TEST_F(BattleSkill, FocusBoostsOnlyTheBulletsOfItsOwnAttributesPets) {
    startPlain();
    placeBall({320, 620});
    cast(1102);
    for (const auto& [attribute, loss] : {std::pair{Attribute::Fire, 147}, {Attribute::Water, 372}}) {
        pacify();
        attackingPet()->setAttribute(attribute);
        fire().bullets().shoot(*gameData().getConfigOfTb_specialSkill(10004));
        wait(1);
        EXPECT_THAT(monsterLosses(), Each(loss));
    }
}

TEST_F(BattleSkill, ATraitFiresOnlyItsCountInAShot) {
    startPlain();
    attackingPet()->setSpecilSkillId(40105);
    // The attacker is announced again after its trait has been changed, before the shot uses it.
    fire().team().announceAttacker();
    // Far below the others, so every thunder picks this monster and its loss counts the strikes.
    monster(0).info->setHp(1000);
    for (int turn = 1; turn <= 2; ++turn) {
        placeBall({320, 820});
        bot.shoot(-kUp);
        bot.waitForPlayer();
        EXPECT_GT(player().getMaxComboNum(), 5);
        // Two strikes of 127 in a shot, although the combo shows more than five blows. The second
        // turn brings two more, so the count starts anew: 746, then 492.
        EXPECT_EQ(monsterHps()[0], 1000 - turn * 2 * 127);
    }
}

// The pet in the middle could boost everyone, but it is no captain. The first pet therefore gains
// only its own 120 %, and the second nothing.
TEST_F(BattleSkill, CaptainsAreTheFirstPetAndTheLast) {
    constexpr int kFireBoost = 1;
    constexpr int kAllBoost = 31;
    constexpr int kHealer = 29;
    start(10101, {kFireBoost, kAllBoost, kHealer});
    pacify();
    const Roster& team = fire().team();
    EXPECT_EQ(player().getPlayerVec()[0].getAttack(), team.pet(0)->attack * 120 / 100);
    EXPECT_EQ(player().getPlayerVec()[1].getAttack(), team.pet(1)->attack);
    // The last of three pets appears in the fifth place and leaves the third empty.
    EXPECT_TRUE(named("battle_icon5"));
    EXPECT_FALSE(named("battle_icon3"));

    player().setHp(100);
    passTurn();
    // The healer is the last pet and acts as a captain when the turn passes, with its own recovery
    // as the amount.
    EXPECT_EQ(player().getHp(), 100 + team.pet(2)->reply);
    EXPECT_EQ(player().getCurAttPetIndex(), 1);
}

// A card and its icon must appear together or not at all. A lone pet counts as the last one and
// stands in the fifth place, not the first.
TEST_F(BattleSkill, OnlyThePlacesThatPetsTakeShowACard) {
    // The last pet stands in the reinforcement's place, the fifth; the places between stay bare.
    struct Case {
        std::vector<int> team, places;
    };
    for (const Case& c : {Case{{1, 31, 29, 13}, {1, 2, 3, 5}}, Case{{1, 31, 29}, {1, 2, 5}}, Case{{1}, {5}}}) {
        SCOPED_TRACE(c.team.size());
        start(10101, c.team);
        std::vector<int> cards;
        for (int place = 1; place <= 5; ++place) {
            EXPECT_EQ(named(formatText("battle_slot%d", place)) != nullptr,
                      named(formatText("battle_icon%d", place)) != nullptr)
                << place;
            if (named(formatText("battle_slot%d", place)))
                cards.push_back(place);
        }
        EXPECT_EQ(cards, c.places);
    }
}

TEST_F(BattleSkill, AGuestsGuardCountsOnlyWhenItIsAFriends) {
    playAtHome();
    constexpr int kFireSlime = 13;
    constexpr int kGuardAgainstWood = 202;
    const auto& kinds = gameData().getAllTemplatePet();
    // The guest's kind is looked up by its captain skill, so the test does not depend on a
    // particular pet id.
    const auto* guard = *std::ranges::find(kinds, kGuardAgainstWood, &tb_pet_template_ItemData::ordskill);
    bot.setTeam({kFireSlime});
    for (const auto& [isFriend, damage] : {std::pair{true, 70}, {false, 100}}) {
        hub().setEmployFriendInfo(jsonObject({{"chaid", 9999}, {"tempid", guard->id}, {"hp", 500}}), isFriend);
        bot.enter(10101);
        bot.waitForPlayer();
        // Without defence the storm's 100 arrives whole, and the guard alone makes the difference:
        // 70 from a friend, 100 from a stranger.
        attackingPet()->setDefence(0);
        sufferStorm();
        // Measured from the ceiling, because the guest's hit points are part of the team's.
        EXPECT_EQ(player().getHpCeiling() - player().getHp(), damage);
        // The battle has to be finished and left before the next guest can be hired.
        bot.winQuickly();
        bot.leaveVictory();
    }
}

TEST_F(BattleSkill, BurningGroundSparesAFirewalkersTeamInTheFirstWaveOnly) {
    constexpr int kFirewalker = 37;
    start(10303, {kFirewalker});
    const int full = player().getHp();
    // A shot stopped at once spends the turn without striking anything, so only the ground can
    // change the hit points.
    const auto rest = [this] {
        bot.shoot({1, 0});
        halt(fire().ball().body());
        bot.waitForPlayer();
    };
    pacify();
    rest();
    EXPECT_EQ(player().getHp(), full);
    // The stage's next wave on lava is its fourth.
    while (player().getBattleIndex() < 4) {
        // Monsters left with no hit points end the wave, and the turn that follows leads on to the
        // next.
        pacify(0);
        rest();
    }
    pacify();
    rest();
    // Two percent, rounded up by adding 99 before the whole-number division. 1234 would lose 25,
    // not 24.
    EXPECT_EQ(player().getHp(), full - (full * 2 + 99) / 100);
}

// The gauge's width is a share of the ceiling, and a ceiling of 0 gives no share to compute. It
// has to come out as 0. AtOnce leaves no animation to wait for.
TEST_F(BattleSkill, AGaugeWithoutACeilingIsEmpty) {
    startPlain();
    player().setSpCeiling(0);
    fire().gauges().setSpProgress(Gauges::AtOnce);
    EXPECT_EQ(fire().find("battle_sp")->scaleX(), 0);
}

} // namespace
} // namespace battle
