/*
 * Derives stars, event rates, stamina costs and wave counts from stage data.
 */
#include "rules/StageRules.h"

#include <algorithm>
#include <cmath>

int starCount(const std::array<int, 3>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), 1));
}

float rateFromPercent(int percent) {
    return static_cast<float>(percent / 100.0);
}

int staminaCost(const tb_zhanyi_ItemData& stage, float rate) {
    // A need_energy of 5 at a rate of 0.5 gives 2.5 and costs 3.
    return static_cast<int>(std::ceil(static_cast<float>(stage.need_energy) * rate));
}

int waveCount(const tb_zhanyi_ItemData& stage) {
    // Entries of 0 or below are not waves.
    return static_cast<int>(std::count_if(stage.mconfig.begin(), stage.mconfig.end(), [](int id) { return id > 0; }));
}
