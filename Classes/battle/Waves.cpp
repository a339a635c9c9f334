/*
 * Builds a wave, stages its entrance, ticks it and leads to the next wave or the victory. The
 * entrance is a chain of delayed calls that ends in Turns::open(), and createBattleOver starts the
 * tick. over_ marks a wave that has been decided and lets only the first report of its end
 * through. Before the next build, initData cancels all scheduled calls and clears the field, so
 * nothing of the old wave reaches the new one.
 */
#include "battle/Waves.h"

#include "battle/Effects.h"
#include "battle/Exchanges.h"
#include "battle/Lessons.h"
#include "battle/Turns.h"
#include "battle/UnitLayers.h"
#include "battle/field/Arena.h"
#include "battle/field/Bullets.h"
#include "battle/field/Obstacles.h"
#include "battle/field/Props.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/Monsters.h"
#include "battle/monsters/WeakPoint.h"
#include "battle/team/Ball.h"
#include "battle/team/BallLook.h"
#include "battle/team/Roster.h"
#include "battle/team/Slingshot.h"
#include "battle/team/SuperShot.h"
#include "battle/team/Traits.h"

#include "CData.h"
#include "engine/core/Random.h"
#include "maoxian/LevelMapMgr.h"
#include "rules/Kinds.h"

namespace battle {
namespace {

constexpr float kFirstWaveDelay = 1.5F;
constexpr float kLaterWaveDelay = 2.6F;
constexpr float kClearedDelay = 0.7F;

void playFirework(Fire& fire, const char* file) {
    const float x = eng::random().between(100, 550);
    const float y = eng::random().between(700, 900);
    playParticles(fire, file, {x, y}, z::kTop);
}

} // namespace

// Building

void Waves::buildFirst() {
    build(kFirstWaveDelay);
    // A captain's protection is not renewed by the waves that follow.
    fire_.arena().setImmune(ignoresTerrain(fire_.team().captains(), fire_.arena().mapType()));
}

void Waves::build(float secondsToMonsters) {
    // Must be reset before play, since Turns does nothing for a wave that is over.
    over_ = false;
    fire_.turns().beginWave();
    setBattleInfo();
    createBattleScene(player().getBattleinfo(), secondsToMonsters);
    createPlayer();
    fire_.slingshot().createArrow();
}

void Waves::setBattleInfo() {
    player().setSpCeiling(gameData().configValue("spCeiling"));
    // What is left in the gauge carries over between waves; only an empty one gets the starting
    // amount.
    if (player().getSp() == 0)
        player().setSp(gameData().configValue("playerSp_ initial"));
    fire_.gauges().setSpProgress(Gauges::AtOnce);
    player().openHits(gameData().configValue("open_hits") == 1);
}

void Waves::createBattleScene(int layoutId, float secondsToMonsters) {
    player().clearMosterCollideMap();
    const tb_mconfig_ItemData* layout = gameData().getConfigOftb_mconfig(std::to_string(layoutId));
    if (!layout)
        return;
    // 0 stands for a wave without a boss; the entrance and the slow motion test for it.
    bossId_ = layout->vic_conditions;
    if (bossId_ != 0) {
        const bool adventure = levelMap().getSelectFBType() == DungeonType::Adventure;
        player().setBGM(adventure ? GameAudio::BGM_BOSS : GameAudio::BGM_BOSS2);
    }
    fire_.arena().build(layout->map_id);
    fire_.obstacles().setObstacleData(*layout);
    fire_.monsters().setMonsterData(*layout);
    fire_.props().setPropPos();
    after(secondsToMonsters, &Waves::monsterAppearAni);
}

void Waves::createPlayer() {
    fire_.ball().create();
    fire_.ballLook().dress();
    // Refreshing the pet also counts down the skills, so each new wave takes a turn off their
    // wait.
    fire_.turns().refreshPet();
}

void Waves::initData() {
    // No step of the old wave may come due in the new one.
    fire_.unscheduleAll();
    // A boss's death may have started the slow motion, which must not carry over into the next
    // wave.
    fire_.physics().endSlowMotion();
    fire_.superShot().clearSuperAni();
    fire_.slingshot().clear();
    clearData();
    player().setComboNumber(0);
    // Comes last, when the old wave's nodes no longer hold their pictures.
    eng::pictures().dropUnused();
}

void Waves::clearData() {
    fire_.ball().clear();
    fire_.bullets().clear();
    fire_.monsters().clear();
    fire_.warnings().clear();
    fire_.props().clear();
    fire_.obstacles().clear();
    fire_.arena().clear();
    player().erasePlayerBuffMap();
    fire_.hud().updatePlayerBuffIcon();
}

// The entrance

void Waves::monsterAppearAni() {
    if (bossId_ == 0)
        return createTheSmallMonster();
    playSound(GameAudio::SE_BOSSDEBUT);
    playEffect(fire_, "ccb/effect/e_bossstage.ccbi", {}, z::kMonsters, bound(&Waves::createBossMonster));
}

void Waves::createBossMonster() {
    fire_.monsters().createBoss(bossId_);
    // The other monsters follow the boss by 1.5 s; createAllBut leaves the boss out, so it is not
    // made twice.
    after(1.5F, &Waves::createTheSmallMonster);
}

void Waves::createTheSmallMonster() {
    fire_.monsters().createAllBut(bossId_);
    after(1.5F, &Waves::createBattleOver);
}

// In a first wave without a boss the player may shoot 1.5 + 1.5 + 1.8 = 4.8 s after the build, in
// a later one after 2.6 + 1.5 + 1.8 = 5.9 s.
void Waves::createBattleOver() {
    after(0.5F, &Waves::showPellix);
    after(1.8F, &Waves::createPlayerOver);
    fire_.ballLook().summon();
    // An interval of 0 runs the step every tick, until initData unschedules it.
    every(0, &Waves::step);
}

void Waves::showPellix() {
    fire_.ball().node()->setVisible(true);
}

void Waves::createPlayerOver() {
    fire_.lessons().showGuide();
    fire_.turns().open();
}

// Every tick

void Waves::step() {
    fire_.physics().step();
    showSlowAni();
    updatePhysiceWorld();
    fire_.hud().keepChartClear();
}

void Waves::showSlowAni() {
    // The slow motion starts at the kill itself, while the boss is cleared away only when Turns
    // next removes the dead.
    if (bossId_ != 0 && fire_.monsters().takeBossKill()) {
        fire_.physics().playSlowAni();
        fire_.weakPoint().remove();
    }
}

void Waves::updatePhysiceWorld() {
    // A pause or a charging ball holds back only the pet's skill and the ball; clones, bullets,
    // props and obstacles go on.
    if (!fire_.ballLook().isCharging() && !player().isPlayerPause()) {
        showPetSpeSkill(fire_);
        fire_.ball().follow();
    }
    const bool clonesStopped = fire_.ball().followClones();
    fire_.bullets().follow();
    fire_.props().removeSpent();
    fire_.obstacles().advance();
    fire_.weakPoint().follow();
    // Last, so that the turn is judged by what this tick has moved and removed.
    fire_.turns().endOfTurn(clonesStopped);
}

// The end

void Waves::onNoMonsterLeft() {
    // exchange sets over_ and returns its old value, so a second report finds true and schedules
    // nothing. Otherwise one wave could advance the battle twice.
    if (!std::exchange(over_, true))
        after(kClearedDelay, &Waves::refreshMonster);
}

void Waves::onBossKilled() {
    if (!std::exchange(over_, true))
        after(1.5F, &Waves::removeBoss);
}

void Waves::removeBoss() {
    fire_.warnings().hideAttackWarning();
    fire_.monsters().removeAllWithBoss(bossId_);
    playSound(GameAudio::SE_S_301);
    // The monsters are already removed at this point, so bossPosition() has to outlast the boss.
    playEffect(fire_, "ccb/effect/e_bossdead.ccbi", fire_.monsters().bossPosition(), z::kMonsters,
               bound(&Waves::afterBossDeath));
}

void Waves::afterBossDeath() {
    after(kClearedDelay, &Waves::refreshMonster);
}

void Waves::refreshMonster() {
    // A shot that a skill's kill has overtaken is followed by no monster turn, which would collect its orbs.
    fire_.combo().runDropRelicsAction();
    fire_.combo().showComboNum();
    const int wave = player().getBattleIndex();
    if (player().isFlashGame(wave))
        return after(1.5F, &Waves::gameWin);
    // Raised before the banner is shown, which takes its picture from the index: after wave 1 it
    // shows "2.png". The banner comes after 1.5 s and the new scene 1 s later.
    player().setBattleIndex(wave + 1);
    after(1.5F, &Waves::jumpNextAni);
    after(2.5F, &Waves::jumpNextScene);
    // The end of the wave takes the place of turnToPlayer, which counts the other turns.
    fire_.hud().countTurn();
}

void Waves::jumpNextAni() {
    auto* banner = dynamic_cast<Effect_Layer*>(playEffect(fire_, "ccb/effect/e_stage.ccbi", kArenaMiddle, z::kBanners));
    if (banner && banner->stage)
        banner->stage->setPicture(fmt::sprintf("%d.png", player().getBattleIndex()));
}

void Waves::jumpNextScene() {
    initData();
    fire_.hud().showChart(true);
    // Advances before the build, because createPlayer dresses the new ball and announces the
    // attacker for the current pet.
    fire_.team().advance();
    build(kLaterWaveDelay);
}

void Waves::gameWin() {
    won_ = true;
    fire_.superShot().clearSuperAni();
    pauseMusic();
    playSound(GameAudio::SE_VICTORY);
    playEffect(fire_, "ccb/effect/e_win.ccbi", {}, z::kTop, [this] { fire_.exchanges().showBattleOverTip(); });
    // The fireworks repeat on their own timers, independent of the victory effect and the dialog
    // after it.
    every(1.0F, &Waves::winParticEffectA);
    every(2.5F, &Waves::winParticEffectB);
}

void Waves::winParticEffectA() {
    playFirework(fire_, "particle/fireflower.plist");
}

void Waves::winParticEffectB() {
    playFirework(fire_, "particle/par02.plist");
}

} // namespace battle
