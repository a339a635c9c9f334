#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// Builds each wave, brings its monsters and the ball on, and leads from a cleared wave to the next or to the win.
class Waves : public Collaborator {
public:
    using Collaborator::Collaborator;

    void buildFirst();
    /// The id of the monster whose death ends the wave; 0 for none.
    [[nodiscard]] int bossId() const { return bossId_; }

    /// @name The end of a wave
    /// Only the first of these calls counts.
    ///@{
    void onNoMonsterLeft();
    void onBossKilled();
    ///@}
    /// The wave is cleared, or about to be: no further turn is played in it.
    [[nodiscard]] bool isOver() const { return over_; }
    /// The last wave was cleared.
    [[nodiscard]] bool isWon() const { return won_; }

private:
    void build(float secondsToMonsters);
    void setBattleInfo();
    void createBattleScene(int layoutId, float secondsToMonsters);
    void createPlayer();
    void initData();
    void clearData();

    void monsterAppearAni();
    void createBossMonster();
    void createTheSmallMonster();
    void createBattleOver();
    void showPellix();
    void createPlayerOver();

    void step();
    void showSlowAni();
    /// Brings the screen up to date with the world, and moves the turn on.
    void updatePhysiceWorld();

    void removeBoss();
    void afterBossDeath();
    void refreshMonster();
    void jumpNextAni();
    void jumpNextScene();
    void gameWin();
    void winParticEffectA();
    void winParticEffectB();

    int bossId_ = 0;
    bool over_ = false;
    bool won_ = false;
};

} // namespace battle
