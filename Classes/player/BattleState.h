#pragma once

#include "player/ShotState.h"
#include "player/TeamState.h"

class JsonView;

/// The battle that is being fought: its stage and waves, with the team and the shot.
class BattleState : public TeamState, public ShotState {
public:
    /// What one wave drops.
    struct sBattleData {
        int monst = 0; ///< the id of the monster that carries it
        int petid = 0;
        int stuffid = 0;
        int money = 0;
    };

    /// Starts a stage at wave 1. `data`, from the battle-start reply, has the drops by wave index from 0.
    void setBattleData(const JsonView& data, int chapter, int stage, int waveCount);
    /// Every way out of a battle ends with this. The stage, the best combo and the shot's flags keep their values.
    void clearBattleData();

    [[nodiscard]] int chapterId() const { return chapter_; }
    [[nodiscard]] int waveCount() const { return waveCount_; }
    /// The current wave, from 1; 0 outside a battle.
    void setBattleIndex(int wave) { wave_ = wave; }
    [[nodiscard]] int getBattleIndex() const { return wave_; }
    /// Whether clearing this wave wins the battle.
    [[nodiscard]] bool isFlashGame(int wave) const { return wave >= waveCount_; }
    /// The current wave's drop; null when it has none.
    [[nodiscard]] const sBattleData* getBattleData() const;
    /// The current wave's id in tb_mconfig; 0 when there is none.
    [[nodiscard]] int getBattleinfo() const;
    /// The current arena's row of tb_map.
    void setBattleMapId(int id) { arena_ = id; }
    [[nodiscard]] int getBattleMapId() const { return arena_; }

private:
    std::map<int, sBattleData> drops_;
    int chapter_ = 0;
    int stage_ = 0;
    int waveCount_ = 0;
    int wave_ = 0;
    int arena_ = 0;
};
