/*
 * Moves phase_ through the turn, from aiming over the shot and the monsters' attack back to the
 * player. endOfTurn is polled every tick and advances only when ball, clones and bullets are at
 * rest; the steps between are delayed calls that set the next phase. A wave can end in the middle
 * of this, so the steps ask Waves whether it is over and hand the rest to it.
 */
#include "battle/Turns.h"

#include "battle/Effects.h"
#include "battle/Exchanges.h"
#include "battle/Lessons.h"
#include "battle/Waves.h"
#include "battle/field/Arena.h"
#include "battle/field/Bullets.h"
#include "battle/field/Props.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/hud/PetBar.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/MonsterAttacks.h"
#include "battle/monsters/Monsters.h"
#include "battle/monsters/WeakPoint.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/BallLook.h"
#include "battle/team/Buffs.h"
#include "battle/team/Roster.h"
#include "battle/team/SuperShot.h"

#include "CData.h"

namespace battle {

void Turns::beginWave() {
    // Shooting stays locked while the wave is built; open() unlocks it after the entrance.
    phase_ = Phase::Aiming;
    fire_.setCanShoot(false);
}

void Turns::open() {
    phase_ = Phase::Aiming;
    fire_.hud().showRoundBeginAni();
    fire_.setCanShoot(true);
    player().setPlayerAttackFlag(true);
    fire_.superShot().showAngerAni();
}

void Turns::endOfTurn(bool clonesStopped) {
    if (player().isPlayerPause() || !fire_.ball().settle())
        return;
    // A finished wave stops the turn here, as Waves has already scheduled what follows.
    if (!clonesStopped || fire_.bullets().count() > 0 || fire_.waves().isOver())
        return;
    // A missed lesson returns to aiming, and the monsters get no turn.
    if (phase_ == Phase::Shot && fire_.lessons().resetPointOfBirth()) {
        phase_ = Phase::Aiming;
        fire_.setCanShoot(true);
    } else if (phase_ == Phase::Shot) {
        // No branch here handles this phase, so the ticks change nothing until setPlayerAttFlag is
        // reached.
        phase_ = Phase::MonstersAct;
        player().setPlayerAttackFlag(false);
        delayMonsterAtt();
    } else if (phase_ == Phase::MonstersDone) {
        // Set before the delay, so that the ticks of the coming second do not schedule
        // turnToPlayer again.
        phase_ = Phase::HandingOver;
        after(1.0F, &Turns::turnToPlayer);
    }
}

// The monsters' turn

void Turns::delayMonsterAtt() {
    const bool orbsFly = fire_.combo().runDropRelicsAction();
    after(orbsFly ? 1.2F : 0.8F, &Turns::showMonsterAttack);
}

void Turns::showMonsterAttack() {
    if (fire_.monsters().empty()) {
        fire_.waves().onNoMonsterLeft();
    } else if (!fire_.monsters().all().front().info->getMosterBuffMap().empty()) {
        // The buffs are worked before the dead are cleared away, with 1.2 s in between, so that
        // their victims go in the same turn.
        updateMonsterBuff(fire_);
        after(1.2F, &Turns::removeMonster_callback);
    } else if (removeMonster(true)) {
        turnToMosterAttack();
    }
}

void Turns::removeMonster_callback() {
    if (removeMonster(false))
        turnToMosterAttack();
}

void Turns::removeSkillVictims() {
    removeMonster(false);
}

bool Turns::removeMonster(bool recoverSp) {
    if (fire_.waves().isOver())
        return false;
    // The boss's death ends the wave even if other monsters live.
    if (fire_.monsters().removeDead(fire_.waves().bossId()) == Monsters::BossIsDead) {
        fire_.waves().onBossKilled();
        return false;
    }
    const bool cleared = fire_.monsters().empty();
    // Clearing the wave gives the recovery in any case. After an active skill, which passes false,
    // it is given only if the last monster fell.
    if (recoverSp || cleared)
        fire_.gauges().setPlayerSp(gameData().configValue("spRecovery"));
    if (cleared) {
        fire_.warnings().hideAttackWarning();
        fire_.lessons().onWaveCleared();
        fire_.waves().onNoMonsterLeft();
    }
    return !cleared;
}

void Turns::turnToMosterAttack() {
    fire_.warnings().hideAttackWarning();
    // If monsters attack, the phase moves on after 2 s; bullets still in flight then hold
    // endOfTurn back.
    if (fire_.monsterAttacks().refshMonsterAttCd())
        after(2.0F, &Turns::setPlayerAttFlag);
    else
        setPlayerAttFlag();
}

// The player's turn

void Turns::turnToPlayer() {
    if (fire_.waves().isOver())
        return;
    // Tested only at the handover, so a fatal hit does not interrupt the monsters' attacks.
    if (player().getHp() == 0)
        return gameFailure();

    // The count has to be shown before it is set to zero.
    fire_.combo().showComboNum();
    player().setComboNumber(0);
    fire_.weakPoint().playDisapperAni();
    updatePlayerBuff(fire_);
    fire_.props().removeHurtWall();
    fire_.ball().node()->play("normal");
    fire_.hud().showChart(true);
    fire_.monsters().showAllMonsterHpProgress();
    fire_.warnings().attackWarning();
    fire_.arena().applyGround();
    if (fire_.gauges().heal(fire_.team().replyByCaptainSkill()))
        playSound(GameAudio::SE_HUIXUE);
    fire_.props().dropDue();
    fire_.hud().countTurn();
    changeCurPet();
    open();
}

void Turns::changeCurPet() {
    // Read before advance(), which changes it; the ball's look needs the pet that has just played.
    const int previous = fire_.team().current();
    fire_.team().advance();
    fire_.ballLook().changePellixIcon(previous);
    refreshPet();
}

void Turns::refreshPet() {
    fire_.team().announceAttacker();
    fire_.petBar().turnPetToAttack(fire_.team().current());
    fire_.skills().countDown();
}

// The loss

void Turns::gameFailure() {
    // endOfTurn does nothing in this phase, so the battle waits for revive().
    phase_ = Phase::Lost;
    fire_.hud().disablePause();
    pauseMusic();
    playSound(GameAudio::SE_FAILUTE);
    eng::Node* loss = addEffect(fire_, "ccb/effect/e_lose.ccbi", {}, z::kTop);
    loss->setTag(tag::kLoss);
    loss->play(kMainTimeline, [this] { fire_.exchanges().gameReviveUI(); });
}

void Turns::revive() {
    if (phase_ != Phase::Lost)
        return;
    // The next quiet tick hands over as after a normal attack. turnToPlayer then runs from the
    // start and gets past its health check, because the health is refilled below.
    phase_ = Phase::MonstersDone;
    fire_.hud().enablePause();
    resumeMusic();
    fire_.removeChildByTag(tag::kLoss);
    fire_.gauges().changePlayerHp(player().getHpCeiling());
}

} // namespace battle
