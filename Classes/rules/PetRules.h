#pragma once

#include "config/Records.h"

class Tables;

struct PetStats {
    int hp = 0, attack = 0, reply = 0;

    bool operator==(const PetStats&) const = default;
};

/// The numbers of a pet at a level. `statLevels` says how often each of the three has been raised on its own.
PetStats petStats(const tb_pet_template_ItemData& kind, int level, const PetStats& statLevels = {});

/// A level, and the experience gathered within it.
struct LevelProgress {
    int level = 1, exp = 0;

    bool operator==(const LevelProgress&) const = default;
};

/// Where a pet stands after a gain. A gain that only just fills a level does not leave it; the top level holds no
/// experience.
LevelProgress petLevelReached(const Tables& tables, const tb_pet_template_ItemData& kind, LevelProgress from, int gain);
