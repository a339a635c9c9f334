#pragma once

#include "config/Records.h"

#include <vector>

namespace server {

/// How a won battle went.
struct Performance {
    int turns = 0;
    int hpPercent = 0;
    int bestCombo = 0, totalCombo = 0;
    int weakPointHits = 0;
    int skillsUsed = 0;
    int revives = 0;
    std::vector<tb_pet_template_ItemData> team; ///< with the reinforcement
};

/// 1 for each of the stage's conditions that the battle has met. One of an unknown type is never met.
std::array<int, 3> judgeStars(const tb_zhanyi_ItemData& stage, const Performance& battle);

} // namespace server
