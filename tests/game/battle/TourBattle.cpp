/*
 * Plays battles by script and takes a named picture at chosen moments of each. A scene is set up
 * by entering a stage, then the live battle is altered through fire() and player(), and touches or
 * the bot make the shots. stepUntil runs the game to an event whose time is not fixed, and a wait
 * then lets the animation reach the frame wanted. The waits therefore belong to the pictures:
 * changing one changes what its picture shows.
 */
#include "battle/field/Props.h"
#include "battle/hud/Gauges.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/team/Buffs.h"
#include "battle/team/Traits.h"
#include "engine/input/TouchDispatcher.h"
#include "guide/GuideDialog.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/Tour.h"

namespace {

using TourBattle = test::Tour<test::Battle>;
INSTANTIATE_TOUR(TourBattle);

TEST_P(TourBattle, AShotAndTheAnswer) {
    start(10202, {3, 7, 11, 48}, 20);
    wait(0.3);
    shot("battle-turn");
    wait(1);

    // Touches are in window coordinates while positions here are in the battle's own, so the start
    // point is converted once and the drag is added to it in the window.
    const eng::Vec2 finger = fire().toWindow({320, 560});
    eng::touches().press(finger);
    eng::touches().move(finger + eng::Vec2(-70, -150));
    wait(0.5);
    shot("battle-aiming");
    eng::touches().release(finger + eng::Vec2(-70, -150));
    // The third hit of the combo marks the moment, because the time a shot needs to get there is
    // not fixed.
    stepUntil([] { return player().getComboNumber() >= 3; });
    wait(0.15);
    shot("battle-flight");

    // Half of the ceiling is set on all monsters before the turn comes back, so the next picture
    // shows the same state whatever damage the first shot did.
    for (const sMonsterItem& each : fire().monsters().all()) {
        each.info->setHp(each.info->getHpCeiling() / 2);
        each.info->setCdNum(2);
    }
    bot.waitForPlayer();
    for (const int prop : {1, 4, 5, 6, 7, 8})
        fire().props().place(prop);
    wait(1.75);
    shot("battle-warnings");
    passTurn();
    // The skills are created directly instead of waiting for the monsters to choose them. Both
    // pictures that follow show this one volley, 1.1 and 2.0 seconds after it starts.
    fire().monsterAttacks().createMonsterSkill(monster(0), 900);
    fire().monsterAttacks().createMonsterSkill(monster(1), 602);
    wait(1.1);
    shot("battle-bullets");
    wait(0.9);
    shot("battle-homing");
}

TEST_P(TourBattle, ASkill) {
    start(10103, {3, 7, 11, 48}, 20);
    pacify(480);
    fire().skills().makeReady(0);
    battle::addSkillBuff(fire(), 1301, 1);
    battle::addSkillBuff(fire(), 1001, 2);
    wait(1);
    // The finger stays down for the first picture and is lifted at the same place for the second,
    // so one touch gives both the status and the offer of the skill.
    eng::touches().press(fire().toWindow({70, 107}));
    wait(1.2);
    shot("battle-pet-status");
    eng::touches().release(fire().toWindow({70, 107}));
    wait(0.5);
    shot("battle-skill-offer");
    tap("skill_use");
    wait(0.6);
    shot("battle-skill-cut-in");
    stepUntil([this] { return fire().skills().timesUsed() == 1; });
    wait(0.35);
    shot("battle-skill");
}

TEST_P(TourBattle, ABoss) {
    start(10103);
    pacify(0);
    // After pacify(0) a single shot is enough to bring on the boss, whose sound is the signal to
    // wait for.
    fire().gauges().setPlayerSp(50);
    bot.shoot({1, 0});
    stepUntil([this] { return heard("bossdebut"); });
    wait(0.8);
    shot("battle-boss-warning");
    // setSpProgress is told only how to move the gauge, not the value, so the value has to be set
    // on the player first.
    player().setSp(player().getSpCeiling());
    fire().gauges().setSpProgress(battle::Gauges::AtOnce);
    bot.waitForPlayer();
    wait(1.2);
    shot("battle-boss");
    bot.shoot({0.02, 1});
    wait(0.5);
    shot("battle-super-shot");
}

TEST_P(TourBattle, TheFirstLessons) {
    playAsNewcomer();
    waitFor<GuideDialog>();
    wait(1);
    shot("battle-welcome");
    tapAt(fire().toWindow({320, 480}));
    wait(0.7);
    shot("battle-first-shot");
    bot.waitForPlayer();
    pacify(0);
    bot.shoot({1, 0});
    // The lesson is recognised by the tag of its arrow, which is absent from the battle until
    // then.
    stepUntil([this] { return fire().childByTag(battle::tag::kGuideArrow) != nullptr; });
    wait(1);
    shot("battle-super-lesson");
}

TEST_P(TourBattle, TheSkillLesson) {
    resumeTutorial(4007, 10102);
    bot.waitForPlayer();
    bot.shoot({1, 0});
    waitFor<GuideDialog>();
    tapAt({320, 480});
    wait(0.5);
    shot("battle-lesson-pet");
    tapAt(fire().toWindow({320, 107}));
    wait(0.7);
    shot("battle-lesson-skill");
}

TEST_P(TourBattle, TheAttributeLessons) {
    resumeTutorial(5008, 10103);
    waitFor<MaskLayer>();
    // One tap leads from a lesson to the next, so the picture must be taken before the tap.
    for (const char* name : {"battle-lesson-chart", "battle-lesson-attribute"}) {
        wait(1.8);
        shot(name);
        tapAt(fire().toWindow({320, 480}));
    }
    pacify(0);
    bot.shoot({1, 0});
    waitFor<GuidePicture>();
    tapAt({320, 480});
    wait(1);
    shot("battle-lesson-weak-point");
}

TEST_P(TourBattle, TraitsInTheOtherArenas) {
    // The loop enters a stage and leaves it again after the victory, so it has to begin outside a
    // battle.
    playAtHome();
    const struct {
        const char* name;
        int stage, trait, monsterSkill;
    } scenes[] = {{"battle-marsh", 10203, 30109, 303},
                  {"battle-volcano", 10301, 10108, 401},
                  {"battle-temple", 10302, 40105, 204},
                  {"battle-night", 10304, 50114, 705}};
    for (const auto& each : scenes) {
        bot.enter(each.stage);
        bot.waitForPlayer();
        wait(1.2);
        fire().monsterAttacks().createMonsterSkill(monster(1), each.monsterSkill);
        wait(0.55);
        // createSpecialBody gets only the battle and the configuration of the trait. The place and
        // the monster that was hit are left on the player beforehand, as a real hit would leave
        // them.
        player().setSpecialSkillPos(monster(0).node->position() - eng::Vec2(0, 42));
        player().setCollideMonster(monster(0).node);
        battle::createSpecialBody(fire(), *gameData().getConfigOfTb_specialSkill(each.trait));
        wait(0.2);
        shot(each.name);
        bot.winQuickly();
        bot.leaveVictory();
    }
}

TEST_P(TourBattle, TheNextWaveAndLeaving) {
    start();
    pacify(0);
    bot.shoot({1, 0});
    stepUntil([] { return player().getBattleIndex() == 2; });
    wait(2.25);
    shot("battle-next-wave");
    bot.waitForPlayer();
    fire()._gameExit();
    wait(1.2);
    shot("battle-leave");
}

TEST_P(TourBattle, ClonesOnLavaAndTheEnds) {
    start(10303);
    release(2601);
    wait(1.2);
    bot.shoot({0.3, 1});
    wait(0.3);
    shot("battle-clones");
    bot.waitForPlayer();
    pacify();
    // The hit points are emptied first and a shot is then played, after which the loss is awaited
    // by its sound. The sound's name must be spelled as it is here.
    fire().gauges().changePlayerHp(0);
    bot.shoot({1, 0});
    stepUntil([this] { return heard("failute"); });
    wait(1);
    shot("battle-lost");
    tap("onReviveClick");
    bot.waitForPlayer();
    // Stops at the last wave without clearing it, so that the victory comes from a played shot.
    // With three waves, say, the body runs for the first and the second.
    while (player().getBattleIndex() < player().waveCount())
        clearWave();
    pacify(0);
    bot.shoot({1, 0});
    stepUntil([this] { return fire().waves().isWon(); });
    wait(1.3);
    shot("battle-won");
}

} // namespace
