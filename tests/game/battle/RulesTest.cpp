// The battle's arithmetic and geometry, with numbers worked out by hand.

#include "battle/field/ObstacleInfo.h"
#include "battle/field/Physics.h"
#include "battle/rules/Captains.h"
#include "battle/rules/Damage.h"
#include "battle/rules/PropPlaces.h"
#include "battle/rules/Reach.h"
#include "rules/Kinds.h"

#include <gmock/gmock.h>

namespace battle {
namespace {

using testing::ElementsAre;

// Percentages that a blow's strength is multiplied by. A fire blow of 100 on wood, which it beats,
// becomes 100 * 150 / 100 = 150. On water, which beats it, the same blow becomes 70.
constexpr DamageFactors kFactors{.criticalPart = 200, .restraint = 150, .restrained = 70};
constexpr int kFire = Attribute::Fire;
constexpr int kWater = Attribute::Water;
constexpr int kWood = Attribute::Wood;

// The factors are multiplied first, then the defence comes off, and rounding happens once at the
// end. A critical fire hit of 100 on wood gives 100 * 1.5 * 2 - 3 = 297. The hit's third number is
// a further multiplier: 101 * 1.25 * 2 = 252.5 becomes 253. Light and dark each beat the other.
// Defence broken by 150 % turns negative, 40 becoming -20, so it adds damage: 120. A defence above
// the blow still leaves 1.
TEST(BattleRules, BallDamage) {
    const struct {
        BallHit hit;
        Defender monster;
        int damage;
    } cases[] = {
        {{100, kFire}, {kFire, 3}, 97},
        {{100, kFire}, {kWood, 3}, 147},
        {{101, kFire}, {kWater, 3}, 68}, // 70.7 - 3
        {{100, Attribute::Light}, {Attribute::Dark, 0}, 150},
        {{100, Attribute::Dark}, {Attribute::Light, 0}, 150},
        {{100, kFire, 1, true}, {kWood, 3}, 297},
        {{101, kFire, 1.25F, true}, {kFire, 0}, 253}, // 252.5
        {{100, kFire}, {kFire, 2.5F}, 98},
        {{100, kFire}, {kFire, brokenDefence(40, 150)}, 120},
        {{10, kFire}, {kFire, 500}, 1},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ballDamage(kFactors, each.hit, each.monster), each.damage);
}

// The direction of rounding is the whole difference between a trait's two kinds of damage. 101 *
// 0.7 - 3 = 67.7 counts as 68 for the trait itself and as 67 for its contact damage. A change to
// one helper must not leak into the other.
TEST(BattleRules, SkillsRoundUpAndTheirBulletsDown) {
    const Defender water{kWater, 3};
    EXPECT_EQ(traitDamage(kFactors, 101, kFire, 100, water), 68); // 70.7 - 3
    EXPECT_EQ(traitContactDamage(kFactors, 101, kFire, kNoTraitBoost, water), 67);
    // The boost counts in ten-thousandths, so 25000 multiplies by 2.5: 101 * 0.7 * 2.5 = 176.75.
    EXPECT_EQ(traitContactDamage(kFactors, 101, kFire, 25000, water), 173); // 176.75 - 3
    // 100 * 110 % has no exact floating-point path, and a result a hair above 110 would be rounded
    // up by a whole point. The helper has to absorb that error before it rounds up.
    EXPECT_EQ(traitDamage(kFactors, 100, kWater, 110, water), 107);         // not 108 for a crumb of rounding
    // 250 % of 124 is 310, wood beats water and makes it 465, and the defence of 3 leaves 462.
    EXPECT_EQ(activeSkillDamage(kFactors, 124, 250, kWood, water), 462);
    EXPECT_EQ(activeSkillDamage(kFactors, 200, 100, kWater, {kWater, 300}), 1);
    EXPECT_EQ(traitContactDamage(kFactors, 1, kFire, kNoTraitBoost, water), 1);

    // A percentage of the first number, never less than 1. 10 % of 55 is 5.5, which a prop rounds
    // up to 6 and thorns round down to 5.
    EXPECT_EQ(propDamage(0, 8), 1);
    EXPECT_EQ(propDamage(55, 10), 6);
    EXPECT_EQ(thornsDamage(55, 10), 5);
    EXPECT_EQ(thornsDamage(1, 10), 1);
    // An obstacle's defence is its attribute. The one that beats it takes all 4 hit points at
    // once, any other blow takes a single point.
    EXPECT_EQ(obstacleDamage(kFire, kWood, 4), 4);
    EXPECT_EQ(obstacleDamage(kFire, kWater, 4), 1);
    EXPECT_EQ(percentRoundedUp(1234, 10), 124);
}

// The order of steps matters: ratio, then each guard, then the shield, then the pets' defence.
// With a guard of 70, a shield of 50 and a defence of 6, an attack of 101 goes 70.7 to 71, 35.5 to
// 36, and 36 - 6 = 30. Taking the defence off before the shield would give 33.
TEST(BattleRules, MonsterDamage) {
    // Guards round one after the other, as the row with two of them shows. A bullet rounds down
    // where other deliveries round 43.5 up to 44.
    const struct {
        MonsterHit hit;
        int damage;
    } cases[] = {
        {{.attack = 100, .ratio = 170, .petDefence = 10}, 160},
        {{.attack = 145, .ratio = 30}, 44}, // 43.5
        {{.attack = 145, .ratio = 30, .delivery = MonsterHit::Bullet}, 43},
        {{.attack = 101, .guards = {70, 70}}, 50}, // 70.7 is 71, and 49.7 is 50
        {{.attack = 101, .guards = {70}, .shield = 50, .petDefence = 6}, 30},
        {{.attack = 100, .petDefence = 500}, 1},
    };
    for (const auto& each : cases)
        EXPECT_EQ(monsterDamage(each.hit), each.damage);
}

// Eight sectors of about 45 degrees, counted anticlockwise, with sector 1 starting at the left and
// sector 5 at the right. The border between 5 and 6 falls between 43.5 and 44.5 degrees, so the
// cases keep clear of the exact edge.
TEST(BattleRules, WeakPointSectors) {
    const eng::Vec2 monster(300, 600);
    const std::pair<float, int> cases[] = {{0.5F, 5}, {43.5F, 5}, {44.5F, 6}, {100, 7}, {170, 8},
                                           {200, 1},  {250, 2},   {280, 3},   {330, 4}, {359.5F, 4}};
    for (const auto& [degrees, sector] : cases)
        EXPECT_EQ(sectorOfContact(monster, monster + eng::Vec2::ofAngle(eng::radians(degrees)) * 80), sector)
            << degrees;
    // The two functions must be inverses: the angle given for a sector has to fall back into that
    // sector.
    for (int sector = 1; sector <= kSectorCount; ++sector)
        EXPECT_EQ(sectorOfContact({}, eng::Vec2::ofAngle(eng::radians(angleOfSector(sector)))), sector);
    // Sector numbers past the last wrap round. 12 is 8 + 4, and 337.5 lies in the middle of sector
    // 4.
    EXPECT_EQ(angleOfSector(12), 337.5F);
}

TEST(BattleRules, Reach) {
    // The result is optional: a value when the beam reaches the target, nothing when it passes by.
    // Across the beam a ball may be 70 points off its line, and at 71 it is missed.
    EXPECT_FLOAT_EQ(beamArrival(Beam::Row, {}, {-240, 70}, kBallHalfSize).value(), 250 / 1279.8F);
    EXPECT_FLOAT_EQ(beamArrival(Beam::Column, {}, {70, 240}, kBallHalfSize).value(), 250 / 1471.8F);
    EXPECT_FALSE(beamArrival(Beam::Row, {}, {240, 71}, kBallHalfSize));
    // The half size passed in decides how far aside a target may stand: 140 is still within reach
    // for the one, 91 already outside for the other.
    EXPECT_TRUE(beamArrival(Beam::Column, {}, {140, 0}, monsterHalfSize(true)));
    EXPECT_FALSE(beamArrival(Beam::Column, {}, {91, 0}, monsterHalfSize(false)));

    // The limit itself counts as reached, so 200 is in and 201 is out. The last argument widens
    // the blast to at least 250.
    EXPECT_TRUE(traitBlastReaches({}, {200, 0}, false));
    EXPECT_FALSE(traitBlastReaches({}, {201, 0}, false));
    EXPECT_TRUE(traitBlastReaches({}, {250, 0}, true));
    // Pointing left, where the angles wrap round.
    EXPECT_TRUE(traitFanReaches({10, -1}, {}, {-300, -200}, false));
    EXPECT_FALSE(traitFanReaches({10, 0}, {}, {-200, 210}, false));
    // This target lies straight ahead, so only the distance can rule it out. The last argument of
    // the next call lifts that limit.
    EXPECT_FALSE(traitFanReaches({10, 0}, {}, {-600, 0}, false));
    EXPECT_TRUE(traitFanReaches({10, 0}, {}, {-600, 0}, true));

    EXPECT_TRUE(monsterBlastReaches({}, false, {0, 180}));
    EXPECT_FALSE(monsterBlastReaches({}, false, {0, 181}));
    EXPECT_TRUE(monsterBlastReaches({}, true, {0, 230}));
    // A monster's fan opens downwards, about 45 degrees to either side. {-100, -110} is just
    // inside, {110, -100} just outside, and {0, -226} is straight below but too far.
    EXPECT_TRUE(monsterFanReaches({}, {-100, -110}));
    EXPECT_FALSE(monsterFanReaches({}, {110, -100}));
    EXPECT_FALSE(monsterFanReaches({}, {0, -226}));
    // Each axis is tested on its own, up to 50. The corner {50, -50} is reached although it is
    // about 70.7 away, while {51, 0} is not.
    EXPECT_TRUE(thunderReaches({}, {50, -50}));
    EXPECT_FALSE(thunderReaches({}, {51, 0}));
}

// The row keeps its type after the targets, so the arguments are reordered here. Effects left out
// become 0.
tb_captain_skills_ItemData captainSkill(int type, int targetType, int targets, std::array<int, 3> effects = {}) {
    return {0, targetType, targets, type, effects[0], effects[1], effects[2]};
}

// Each captain's boost is cut to a whole number before the next applies. Attack 99 goes to 118 at
// 120 %, then to 129 at 110 %. One multiplication by 1.32 would give 130. The three effects are
// attack, hit points and recovery, in that order.
TEST(BattleRules, CaptainBoostsMultiplyAndRoundEachTime) {
    const auto all = captainSkill(1, 0, 0, {120, 100, 150});
    // The targets are a row of decimal digits, one for each attribute or race, where 1 means
    // included. 10100 picks the first and the third. 1000 below has lost its leading zero and
    // stands for 01000, the second.
    const auto fireAndWood = captainSkill(1, 1, 10100, {110, 200, 100});
    const auto secondRace = captainSkill(1, 2, 1000, {100, 300, 100});
    const auto numbers = [](const Captains& captains, int attribute, int race) {
        const PetStats pet = getPetProfit(captains, {50, 99, 11, attribute, race});
        return std::vector{pet.hp, pet.attack, pet.recovery};
    };
    EXPECT_THAT(numbers({{all}, {fireAndWood}}, kWood, 1), ElementsAre(100, 129, 16));
    EXPECT_THAT(numbers({{all}, {fireAndWood}}, kWater, 1), ElementsAre(50, 118, 16));
    EXPECT_THAT(numbers({{secondRace}}, kFire, 2), ElementsAre(150, 99, 11));
    EXPECT_THAT(numbers({{secondRace}}, kWater, 1), ElementsAre(50, 99, 11));
}

TEST(BattleRules, OtherCaptainSkills) {
    const auto guard = captainSkill(2, 3, 1100, {70});
    const auto heal = captainSkill(3, 0, 0, {150});
    const auto terrain = captainSkill(5, 0, 3);
    const auto mines = captainSkill(6, 0, 1001);
    const auto snares = captainSkill(6, 0, 10);

    // Guards that apply are listed one by one and not merged, because monsterDamage rounds after
    // each. Captains with another kind of skill are passed over.
    EXPECT_THAT(guardsAgainst({{guard}, {heal}, {guard}}, kWood), ElementsAre(70, 70));
    EXPECT_THAT(guardsAgainst({{guard}}, kFire), ElementsAre());
    // Each healer uses the recovery of its own pet, found by index, and rounds down alone: 16.5 to
    // 16 and 31.5 to 31. The pet with 500 is no captain and adds nothing.
    EXPECT_EQ(captainHealing({{heal, 0}, {heal, 2}}, {{.recovery = 11}, {.recovery = 500}, {.recovery = 21}}), 16 + 31);
    EXPECT_TRUE(ignoresTerrain({{heal}, {terrain}}, 3));
    EXPECT_FALSE(ignoresTerrain({{terrain}}, 2));
    // The digits of both captains are joined, 1001 and 0010 giving 1, 0, 1, 1. With no such
    // captain the list is empty and not four zeros.
    EXPECT_THAT(ignoredHazards({{mines}, {snares}}), ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(ignoredHazards({{guard}}), ElementsAre());
}

TEST(BattleRules, PropPlaces) {
    eng::Random random(1);
    const eng::Vec2 a(100, 100);
    const eng::Vec2 b(300, 100);
    const eng::Vec2 c(500, 100);
    const eng::Vec2 farAway(0, 900);

    PropPlaces places({a, b, c}, {a, b, c}, {{131, 131}, {332, 100}});
    EXPECT_EQ(places.getPosIndex({}, c + eng::Vec2(82, 0), random), b) << "a is covered, and c too near the ball";
    // The calls build on one another. b and c have each been handed out by the time of the third
    // call, which finds nothing although its own list names only c. Reordering these lines changes
    // the results.
    EXPECT_EQ(places.getPosIndex({b}, farAway, random), c);
    EXPECT_EQ(places.getPosIndex({c}, farAway, random), std::nullopt);

    // The rectangle spans 90 to 110 on both axes and so contains a. The next call shows that a
    // stays ruled out even without a rectangle.
    EXPECT_EQ(places.getDebuffPos({b}, {{90, 90, 20, 20}}, random), c);
    EXPECT_EQ(places.getDebuffPos({b, c}, {}, random), std::nullopt);
    EXPECT_EQ(places.getDebuffPos({c}, {}, random), b);
}

// The figures fit weights counted in whole tens: 30 and 11 weigh 3 and 1, which makes 3000 of 4000
// draws. A prop without a weight is never drawn, and a list whose weight comes to nothing yields
// null.
TEST(BattleRules, PropsAreDrawnByWeight) {
    eng::Random random(1);
    const std::vector<tb_props_ItemData> props{{.id = 1, .dropPro = 30}, {.id = 2}, {.id = 3, .dropPro = 11}};
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[drawProp(props, random)->id];
    EXPECT_NEAR(drawn[1], 3000, 100);
    EXPECT_EQ(drawn[2], 0);
    EXPECT_EQ(drawProp({{.id = 1, .dropPro = 1}}, random), nullptr);
}

// Ends are offsets from the starting place: 200 - 80 = 120 and 200 + 120 = 320. The slider sets
// off to the left, and it must land exactly on an end when it turns, since the values are compared
// without tolerance.
TEST(BattleRules, ObstaclesTurnRoundAtTheirEnds) {
    ObstacleInfo slider({.type = 3, .ldis = -80, .rdis = 120}, {200, 500});
    float x = 200;
    std::vector<float> turningPoints;
    for (int tick = 0; tick < 320; ++tick) {
        const auto way = slider.getMoveType();
        x = slider.slide(x);
        if (slider.getMoveType() != way)
            turningPoints.push_back(x);
    }
    EXPECT_THAT(turningPoints, ElementsAre(120, 320, 120));
    // Type 4 measures along y, so the lower end is 500 - 10 = 490, although the negative offset is
    // in rdis here.
    EXPECT_EQ(ObstacleInfo({.type = 4, .ldis = 50, .rdis = -10}, {200, 500}).getMinDistance(), 490);
    EXPECT_EQ(ObstacleInfo({.type = 5, .ldis = -150, .rdis = 60}, {200, 500}).spin(), -1.25F);
}

// The share removed each step is 2.5 / 30, leaving 11/12 of the speed. Box2D instead divides by 1
// + step * damping, so the value has to be converted. Passing 2.5 unchanged would slow the ball
// less, and it would need 47 steps instead of 43.
TEST(BattleRules, DampingTakesItsShareOffTheSpeedEachStep) {
    b2World world({0, 0});
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.linearVelocity = {20, 0};
    definition.linearDamping = box2dDamping(2.5F);
    const b2Body* ball = world.CreateBody(&definition);
    int steps = 0;
    // No gravity and no other body, so damping alone brings the speed from 20 to under 0.5.
    for (; ball->GetLinearVelocity().x >= 0.5F; ++steps)
        world.Step(1.F / 30, 8, 1);
    EXPECT_EQ(steps, 43);
    EXPECT_NEAR(ball->GetPosition().x, 7.16, 0.01);
}

} // namespace
} // namespace battle
