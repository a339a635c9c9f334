#pragma once

#include "maoxian/StageProgress.h"

#include <string>

struct tb_zhanyi_ItemData;

/// The star state of the running battle, and the one place that puts a stage's conditions and star reward into words.
/// Whether a condition is met is for the server to say.
class BattleRatingStarMgr {
public:
    static BattleRatingStarMgr* GetInstance();

    /// A battle begins. The weak-point count is left as it is.
    void setStarsCondition(int chapter, int stage);
    /// The battle layer has left the scene.
    void initData();

    /// Counts one more hit on a weak point.
    void setAttackWeaknessNum() { ++weakPointHits_; }
    [[nodiscard]] int getAttackWeaknessNum() const { return weakPointHits_; }
    /// How many of the stage's conditions were met in earlier clears.
    [[nodiscard]] int getGateStarLv() const { return earlierStars_; }
    /// The stage's row; null outside a battle.
    [[nodiscard]] const tb_zhanyi_ItemData* getBattleInfo() const { return stage_; }

    /// The conditions met in earlier clears of a stage of the selected dungeon type.
    static StarFlags earlierFlags(int chapter, int stage);

    static std::string getCondDec(int type, int para1, int para2);
    /// The text of a stage's condition 0, 1 or 2.
    static std::string getCondDec(const tb_zhanyi_ItemData& stage, int index);
    /// `type` is a StarRewardType. Empty for a pet or a material that the tables lack.
    static std::string getRewardDec(int type, int amount);

private:
    const tb_zhanyi_ItemData* stage_ = nullptr;
    int weakPointHits_ = 0;
    int earlierStars_ = 0;
};
