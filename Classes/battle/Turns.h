#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// Passes the turn between the player and the monsters, for as long as a wave lasts and the team lives.
class Turns : public Collaborator {
public:
    using Collaborator::Collaborator;

    void beginWave();
    /// Makes the team's current pet the attacker, which takes a turn off every skill's wait.
    void refreshPet();
    /// Shows the round's banner and lets the player shoot.
    void open();
    void onLaunch() { phase_ = Phase::Shot; }
    /// Moves the turn on once everything stands still. Called every tick.
    void endOfTurn(bool clonesStopped);
    /// Clears away the monsters that an active skill has killed; the turn stays with the player.
    void removeSkillVictims();
    /// Takes the loss back, after which the player's turn opens.
    void revive();

private:
    enum class Phase {
        /// Until the launch.
        Aiming,
        Shot,
        MonstersAct,
        /// Only their bullets may still fly.
        MonstersDone,
        /// The pause before the player's turn.
        HandingOver,
        Lost,
    };

    void delayMonsterAtt();
    void showMonsterAttack();
    void removeMonster_callback();
    /// False when that has ended the wave.
    bool removeMonster(bool recoverSp);
    void turnToMosterAttack();
    void setPlayerAttFlag() { phase_ = Phase::MonstersDone; }
    void turnToPlayer();
    void changeCurPet();
    void gameFailure();

    Phase phase_ = Phase::Aiming;
};

} // namespace battle
