#pragma once

#include "config/Records.h"

#include <map>
#include <set>

/// What an achievement counts: the "type" column of its table.
struct AchievementKind {
    enum Id : int {
        PlayerLevel = 1,
        StagesCleared = 2, ///< of the adventure
        BattlesWon = 3,
        BestCombo = 4,
        Summons = 5, ///< pets drawn
        Enhancements = 6,
        Evolutions = 7,
        Friends = 8,
        PetSet = 9, ///< counts nothing: every template of a list must have been collected
        Stars = 10,
        WeakPointHits = 11,
        PetsCollected = 12, ///< templates in the collection book
    };
};

struct AchievementProgress {
    std::map<int, int> counts; ///< by AchievementKind
    std::set<int> collected;   ///< pet templates
};

/// A kind that has no count, and a set of pets that cannot be read, are never complete.
bool isAchieved(const AchievementInfo& achievement, const AchievementProgress& progress);
