// Aiming, the flight, and what the ball meets.

#include "RatingStar/BattleRatingStarMgr.h"
#include "battle/field/Bullets.h"
#include "battle/field/CircleBy.h"
#include "battle/field/Obstacles.h"
#include "battle/field/Props.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/team/BallLook.h"
#include "battle/team/Buffs.h"
#include "battle/team/SuperShot.h"
#include "engine/input/TouchDispatcher.h"
#include "rules/Kinds.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr eng::Vec2 kUp{0, 1};
constexpr eng::Vec2 kFinger{320, 560};

// Shots are checked against the ball's physics body, whose velocity shows the launch without
// waiting for the ball to travel.
class BattleShot : public test::Battle {
protected:
    float speed() { return fire().ball().body().GetLinearVelocity().Length(); }
    // An impulse divided by the mass is the change of speed it causes. The ratio is 1 for a plain
    // shot and 5 for a super shot.
    float launchSpeed(float ratio) { return kShotImpulse * ratio / fire().ball().body().GetMass(); }

    /// Places the prop, and rolls the ball onto it.
    eng::Weak<eng::Node> touchProp(int id) {
        fire().props().place(id);
        const auto props = tagged(tag::kProp);
        // Several props may lie on the field, so the one wanted is found through its table row.
        const eng::Weak<eng::Node> prop =
            *std::find_if(props.begin(), props.end(), [id](const eng::Node* node) { return propRow(*node)->id == id; });
        // The ball is set 40 points from the prop's centre, on the side facing kFinger, so that
        // the two overlap without sharing a centre.
        placeBall(prop->position() + eng::Vec2::ofAngle((kFinger - prop->position()).angle()) * 40);
        step(2);
        // The weak pointer lets a test see whether the touch used the prop up: it turns empty once
        // the node is gone.
        return prop;
    }
};

// Three thresholds follow one another in a single drag. At 16 points nothing happens, at 16.1 the
// ball charges with the arrow still hidden, and a release shoots from 60 on. Pulling back to 10
// undoes both charge and arrow.
TEST_F(BattleShot, ADragChargesBeyond16PointsAndShootsFrom60) {
    startPlain();
    const eng::Node* arrow = tagged(tag::kArrow).at(0);
    // The finger moves down while the shot goes up, as with a sling.
    const auto pullTo = [&](float length) {
        eng::touches().move(kFinger - kUp * length);
        return std::pair(fire().ballLook().isCharging(), arrow->isVisible());
    };
    eng::touches().press(kFinger);
    EXPECT_EQ(pullTo(16), std::pair(false, false));
    EXPECT_EQ(pullTo(16.1F), std::pair(true, false));
    EXPECT_EQ(pullTo(150), std::pair(true, true));
    EXPECT_FLOAT_EQ(arrow->rotation(), -90);
    EXPECT_FLOAT_EQ(arrow->scaleX(), 1);
    EXPECT_EQ(pullTo(10), std::pair(false, false));
    // One point short of a shot. After three seconds the ball must still lie at its start with the
    // turn unspent.
    pullTo(59);
    eng::touches().release(kFinger - kUp * 59);
    wait(3);
    EXPECT_TRUE(fire().getCanShoot());
    EXPECT_EQ(fire().ball().position(), kBallStart);

    drag(kFinger, kFinger - kUp * 60);
    EXPECT_FALSE(fire().getCanShoot());
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_NEAR(fire().ball().body().GetLinearVelocity().y, launchSpeed(1), 0.01);
}

// Two rounds, because a drag left half open by the cancel would show itself in the next turn.
TEST_F(BattleShot, ACancelledTouchOnlyEndsTheDrag) {
    startPlain();
    for (int turn = 1; turn <= 2; ++turn) {
        eng::touches().press(kFinger);
        eng::touches().move(kFinger - kUp * 100);
        wait(0.25);
        eng::touches().cancel();
        wait(5);
        EXPECT_FALSE(fire().ballLook().isCharging());
        EXPECT_EQ(fire().hud().turn(), turn);
        // Asserted and not merely expected, since passing a turn makes no sense while the
        // slingshot is busy.
        ASSERT_TRUE(fire().slingshot().isReady());
        passTurn();
    }
}

TEST_F(BattleShot, AHitDealsDamageAndItsOrbFillsTheGauge) {
    startPlain();
    hitOnce(kUp);
    // A fire pet with an attack of 100 strikes the middle monster, of wood, with a defence of 3:
    // 150 - 3 = 147.
    EXPECT_THAT(monsterLosses(), ElementsAre(0, 147, 0));
    // The orb is still on its way here. Its share of the gauge is counted only once the player's
    // next turn has come.
    EXPECT_EQ(player().getRelicSpVec().size(), 1U);
    bot.waitForPlayer();
    EXPECT_EQ(player().getSp(), 20 + 1 + 5);
    // The largest combo outlives the shot, while the running count goes back to 0 for the next
    // one.
    EXPECT_EQ(player().getMaxComboNum(), 1);
    EXPECT_EQ(player().getComboNumber(), 0);
    EXPECT_EQ(textOf("label_turn"), "2");
}

// A super shot announces itself with a looping sound, which the shot has to stop. It also empties
// the gauge and leaves afterimages behind, and by the next turn both the speed ratio and the
// afterimages must be reset.
TEST_F(BattleShot, AFullGaugeGivesOneSuperShot) {
    startPlain();
    fire().gauges().setPlayerSp(75);
    passTurn();
    EXPECT_EQ(audio.looping.size(), 1U);
    bot.shoot({1, 0});
    EXPECT_NEAR(speed(), launchSpeed(5), 0.01);
    EXPECT_EQ(player().getSp(), 0);
    EXPECT_THAT(audio.looping, IsEmpty());
    wait(0.2);
    EXPECT_EQ(tagged(tag::kAfterimage).back()->opacity(), 200);
    bot.waitForPlayer();
    EXPECT_EQ(fire().ball().speedRatio(), 1);
    EXPECT_THAT(tagged(tag::kAfterimage), IsEmpty());
}

TEST_F(BattleShot, AWeakPointDoublesTheHitAndKillingTheBossSlowsTime) {
    start(10103);
    clearWave();
    pacify();
    Petinfo& pet = *attackingPet();
    pet.setAttack(100);
    // Light has neither an advantage nor a drawback against this boss, so the doubling is the only
    // factor left in the sum.
    pet.setAttribute(Attribute::Light);
    player().setCollideSpeSkillNum(0);
    ASSERT_TRUE(monster(0).info->isBoss());
    ASSERT_EQ(tagged(tag::kWeakPoint).size(), 1U);
    EXPECT_EQ(audio.music, "music/BGM/boss.m4a");

    // Exactly the damage expected, 100 * 2 - 4. A blow one point weaker would leave the boss alive
    // and fail the test.
    monster(0).info->setHp(196);
    hitOnce(kUp);
    EXPECT_EQ(monsterHps()[0], 0) << "200 less its defence of 4";
    EXPECT_EQ(BattleRatingStarMgr::GetInstance()->getAttackWeaknessNum(), 1);
    EXPECT_THAT(tagged(tag::kWeakPoint), IsEmpty());
    // The slow motion is counted in steps: still on after the 109th, back to normal with the
    // 110th.
    step(109);
    EXPECT_FLOAT_EQ(eng::scheduler().timeScale(), 0.3F);
    step();
    EXPECT_EQ(eng::scheduler().timeScale(), 1);
    EXPECT_EQ(bot.waitForPlayer(), State::Won) << "although its escort was alive";
}

// The ball is of fire. It first meets the water crate on the right and takes one point, 4 to 3. On
// its way back it meets the wood crate on the left and breaks it in one blow.
TEST_F(BattleShot, ACrateBreaksAtOnceForTheAttributeThatBeatsIt) {
    startPlain();
    constexpr int kWaterCrate = 12;
    constexpr int kWoodCrate = 13;
    fire().obstacles().createObstacle(*gameData().getConfigOftb_obstacle(kWoodCrate), {120, 300});
    fire().obstacles().createObstacle(*gameData().getConfigOftb_obstacle(kWaterCrate), {520, 300});
    // The crate created last is the water one, and it stays last after the wood crate has gone.
    // The 3 read after that break proves which of the two was destroyed.
    const auto hpOfLast = [this] {
        return static_cast<ObstacleInfo*>(tagged(tag::kBreakable).back()->userData())->getHp();
    };
    bot.shoot({1, 0});
    stepUntil([&] { return hpOfLast() < 4; });
    EXPECT_EQ(hpOfLast(), 3);
    stepUntil([this] { return tagged(tag::kBreakable).size() == 1; });
    EXPECT_EQ(hpOfLast(), 3);
    bot.waitForPlayer();
    EXPECT_THAT(tagged(tag::kBreakable), IsEmpty());
}

// The push comes from a moving obstacle and not from a shot, so the player's turn must remain
// open.
TEST_F(BattleShot, ASliderPushesARestingBallAside) {
    startPlain();
    constexpr int kSlider = 21;
    fire().obstacles().createObstacle(*gameData().getConfigOftb_obstacle(kSlider), {450, 300});
    wait(1.4);
    EXPECT_LT(fire().ball().position().x, 230);
    EXPECT_TRUE(fire().slingshot().isReady());
}

TEST_F(BattleShot, Pickups) {
    startPlain();
    player().setHp(500);
    // The returned pointer is already empty: a pickup vanishes as it is taken.
    EXPECT_FALSE(touchProp(1));
    EXPECT_EQ(attackingPet()->getAttack(), 115);
    touchProp(3);
    // The gauge starts at 20 in a plain battle, and the pickup adds 25.
    EXPECT_EQ(player().getSp(), 45);
    touchProp(4);
    EXPECT_EQ(player().getHp(), 500 + 120);

    touchProp(11);
    EXPECT_EQ(fire().bullets().count(), 12);

    fire().props().place(2);
    // The speed-up acts along the ball's present course, so the ball needs one first. A slow 1
    // downwards keeps the sum simple: 1 plus one full launch.
    fire().ball().body().SetLinearVelocity({0, -1});
    placeBall(tagged(tag::kProp).at(0)->position());
    EXPECT_NEAR(speed(), 1 + launchSpeed(1), 0.01);
}

// The mine's node stays for a moment after it has gone off. Rolling away and back in that time
// must not cost the 60 points again, and only then does the node disappear.
TEST_F(BattleShot, AMineGoesOffOnce) {
    startPlain();
    const eng::Weak<eng::Node> mine = touchProp(5);
    EXPECT_EQ(player().getHp(), 940);
    const eng::Vec2 place = mine->position();
    placeBall({320, 520});
    placeBall(place);
    wait(2);
    EXPECT_FALSE(mine);

    // This mine lies at the ball itself and needs no touch: it goes off by itself within the wait
    // and takes 80.
    constexpr int kMineOnTheBall = 9;
    fire().props().place(kMineOnTheBall);
    EXPECT_EQ(tagged(tag::kMine).size(), 1U);
    wait(2);
    EXPECT_THAT(tagged(tag::kMine), IsEmpty());
    EXPECT_EQ(player().getHp(), 940 - 80);
}

// A snare ends the shot where it is, at speed 0. A vortex holds the ball for a while and then
// throws it on, and the same shot continues.
TEST_F(BattleShot, ASnareStopsTheBallAndAVortexThrowsItOut) {
    startPlain();
    bot.shoot({1, 0});
    touchProp(7);
    EXPECT_EQ(speed(), 0);
    bot.waitForPlayer();

    bot.shoot({1, 0});
    touchProp(6);
    wait(0.9);
    // Two separate states: the player is paused, yet the attack still counts as running. If the
    // attack ended here, the monsters' turn would begin with the ball inside the vortex.
    EXPECT_TRUE(player().isPlayerPause());
    EXPECT_TRUE(player().isPlayerAttack()) << "the turn waits for the vortex";
    stepUntil([] { return !player().isPlayerPause(); });
    EXPECT_GT(speed(), 1);
    EXPECT_EQ(bot.waitForPlayer(), State::Turn);
}

// Each new contact costs 20, so two touches make 1000 - 40 = 960. The ball is moved away in
// between because a lasting contact counts once.
TEST_F(BattleShot, ASpikeWallHurtsAtEveryTouchAndLastsTwoTurns) {
    startPlain();
    const eng::Weak<eng::Node> wall = touchProp(8);
    const eng::Vec2 atTheWall = fire().ball().position();
    placeBall(kBallStart);
    placeBall(atTheWall);
    step();
    EXPECT_EQ(player().getHp(), 960);
    // Away from the wall, so that the turns passed below bring no further contact.
    placeBall(kBallStart);
    passTurn();
    EXPECT_TRUE(wall);
    passTurn();
    // The wall leaves the scene a step after the turn has come back.
    step();
    EXPECT_FALSE(wall);
}

// Harmless does not mean untouched. The mine, the vortex and the snare are still used up by the
// ball, only without loss, pause or sound.
TEST_F(BattleShot, ACaptainCanMakeEveryTrapHarmless) {
    startPlain();
    player().setCaptainIgnoreVec({1, 1, 1, 1});
    for (const int trap : {5, 6, 7, 8})
        touchProp(trap);
    EXPECT_EQ(player().getHp(), 1000);
    EXPECT_FALSE(player().isPlayerPause());
    EXPECT_FALSE(heard("xianjing"));
    wait(2);
    EXPECT_EQ(tagged(tag::kProp).size(), 1U) << "only the wall stays";
}

TEST_F(BattleShot, PickupsComeAtTheirPeriodsUpToThree) {
    startPlain();
    std::vector<std::size_t> counts;
    for (int turn = 2; turn <= 8; ++turn) {
        // Between the middle monster and the top wall no pickup lies.
        placeBall({320, 820});
        bot.shoot(kUp);
        bot.waitForPlayer();
        pacify();
        counts.push_back(tagged(tag::kProp).size());
    }
    // One more pickup comes in each of three turns, then the limit holds although further turns
    // pass.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 3, 3, 3));
}

TEST_F(BattleShot, APetsBulletPassesThroughTheBall) {
    startPlain();
    // The row is copied so that the change of collision shape stays out of the shared table, which
    // other tests read.
    tb_specialSkill_config trait = *gameData().getConfigOfTb_specialSkill(10004);
    trait.collision = "monster_bullet";
    fire().bullets().shoot(trait);
    step(3);
    // The bullets start at the ball itself. If they collided with it, some would be missing after
    // three steps.
    EXPECT_EQ(fire().bullets().count(), 12);
    EXPECT_EQ(player().getHp(), 1000);
    stepUntil([this] { return fire().bullets().count() == 0; }, "the bullets to leave the screen", 1);
}

class BattleShotOnATallWindow : public BattleShot {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the size is known when the
    // battle is set up.
    BattleShotOnATallWindow() { windowPixels = {720, 1280}; }
};

// A bullet has to live up to the real top of the window and not just to the height the layout was
// designed for. The first wait covers the strip between the two.
TEST_F(BattleShotOnATallWindow, ABulletLeavesAtTheWindowsEdge) {
    startPlain();
    tb_specialSkill_config trait = *gameData().getConfigOfTb_specialSkill(10004);
    trait.collision = "monster_bullet";
    placeBall({320, 900});
    fire().bullets().shoot(trait);
    const auto bullets = tagged(tag::kBullet);
    // The bullet with rotation 0 flies straight up, so its height alone tells where it is.
    const eng::Weak<eng::Node> upwards =
        *std::ranges::find_if(bullets, [](const eng::Node* bullet) { return bullet->rotation() == 0; });
    const float top = eng::director().windowSize().height;
    ASSERT_GT(top, 1000);

    stepUntil([&] { return upwards->position().y > 1000; }, "the bullet above the design's height", 1);
    EXPECT_TRUE(upwards->isVisible());
    stepUntil([&] { return upwards->position().y > top; }, "the bullet above the window", 1);
    // Leaving takes two stages: the bullet is hidden at the edge and removed in the following
    // step. The count is read in between, so exactly this one bullet accounts for the difference.
    EXPECT_FALSE(upwards->isVisible());
    const int flying = fire().bullets().count();
    step();
    EXPECT_EQ(fire().bullets().count(), flying - 1);
    EXPECT_EQ(upwards.get(), nullptr);
}

TEST_F(BattleShot, APickupThatHasBeenTakenGivesNothingMore) {
    startPlain();
    fire().props().place(1);
    eng::Node* pickup = tagged(tag::kProp).at(0);
    // Hidden stands for taken while the node still exists. The attack must stay at 100 instead of
    // rising to 115.
    pickup->setVisible(false);
    placeBall(pickup->position());
    EXPECT_EQ(attackingPet()->getAttack(), 100);
}

// The opposite of the rule for pickups: a bullet's touch counts whether or not it can be seen.
TEST_F(BattleShot, AHiddenBulletIsTouchedAsTheBallTouchesAnythingElse) {
    startPlain();
    tb_specialSkill_config trait = *gameData().getConfigOfTb_specialSkill(10004);
    trait.collision = "monster_bullet";
    // Between the middle monster and the top wall nothing lies.
    placeBall({320, 820});
    bot.shoot(kUp);
    fire().bullets().shoot(trait);
    for (eng::Node* bullet : tagged(tag::kBullet))
        bullet->setVisible(false);
    // Earlier sounds are dropped, so the one heard must come from the next step.
    audio.effects.clear();
    step();
    EXPECT_TRUE(heard("collision1")) << "the touch of a skill's body";
    EXPECT_EQ(player().getHp(), 1000);
}

TEST_F(BattleShot, TheChartOfTheAttributesFadesOverWhatLiesUnderIt) {
    constexpr int kFaint = 60;
    startPlain();
    fire().props().place(4);
    // The chart fades in at the start of a turn, and the comparisons below need it at full
    // opacity.
    wait(1.1);
    const eng::Node* chart = named("grams");
    ASSERT_EQ(chart->opacity(), 255);
    const eng::Vec2 corner = fire().hud().chartPosition();
    eng::Node& ball = *fire().ball().node();
    // The ball, a monster and a prop take different paths through the battle's code, so each is
    // tried in turn.
    for (eng::Node* unit : std::initializer_list<eng::Node*>{&ball, monster(0).node.get(), tagged(tag::kProp).at(0)}) {
        SCOPED_TRACE(unit->tag());
        const eng::Vec2 home = unit->position();
        // The ball's place belongs to its physics body, so it goes through placeBall. For the
        // others it is enough to move the node.
        const auto moveTo = [&](eng::Vec2 at) { unit == &ball ? placeBall(at) : unit->setPosition(at); };
        // The rim of a round unit may pass under the chart.
        moveTo(corner - eng::Vec2(0, 82));
        wait(0.3);
        EXPECT_EQ(chart->opacity(), 255);
        moveTo(corner - eng::Vec2(0, 30));
        wait(0.3);
        EXPECT_EQ(chart->opacity(), kFaint);
        moveTo(home);
        wait(0.3);
        EXPECT_EQ(chart->opacity(), 255);
    }

    // A shot that comes to rest under the chart: the next turn's chart never hides the ball.
    bot.shoot({1, 0});
    step(2);
    // The chart also fades away during a shot, which is why the check that follows watches it come
    // back.
    EXPECT_LT(chart->opacity(), 255);
    placeBall(corner);
    halt(fire().ball().body());
    bot.waitForPlayer();
    int brightest = 0;
    // Watched at every tick, because a brief flash at full opacity would be missed by looking only
    // at the end. The highest value must be exactly the faint one.
    for (int tick = 0; tick < 90; ++tick) {
        step();
        brightest = std::max(brightest, chart->opacity());
    }
    EXPECT_EQ(brightest, kFaint);
}

TEST_F(BattleShot, APetsSkillBodySparksAtItsOwnBallAndHurtsNobody) {
    startPlain();
    placeBall({320, 820});
    bot.shoot(kUp);
    const auto record = eng::makeRef<sPetCollideData>();
    // The owner is the ball that the body will overlap. The record is attached before the physics
    // body is added, so it is there at the first contact.
    record->owner = fire().ball().node();
    record->specialSkill = gameData().getConfigOfTb_specialSkill(10004);
    auto* body = fire().addAt(eng::Sprite::create(), fire().ball().position(), z::kSkills);
    body->setTag(tag::kSkillBody);
    body->setUserObject(record);
    fire().physics().add(body, "monster_bullet", b2_dynamicBody);
    audio.effects.clear();
    step();
    EXPECT_TRUE(heard("collision1"));
    EXPECT_EQ(player().getHp(), 1000);
}

using BattleAction = test::GameStage;

// The distance grows by 0.01 of its first value in each step, and the angle by 1500 degrees a
// second. After 18 steps of 1/60 second that is 50 * 1.18 = 59 and 450 degrees, one full turn and
// a quarter, so the node stands straight above the centre.
TEST_F(BattleAction, CircleBySpiralsOutwards) {
    eng::Node* node = scene()->addAt(eng::Node::create(), {150, 100});
    node->run(CircleBy::create(1, {100, 100}, 0.01F, 1500));
    step(18);
    EXPECT_LT(eng::distance(node->position(), {100, 159}), 0.01) << "450 degrees, at 1.18 times the distance";
    wait(2);
    // After its one second, 60 steps, the action stops at 50 * 1.6 = 80. The longer wait shows
    // that it does not go on.
    EXPECT_NEAR(eng::distance(node->position(), {100, 100}), 80, 0.01);
}

} // namespace
} // namespace battle
