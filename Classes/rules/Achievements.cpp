/*
 * Decides whether one achievement is met, reading `total` as a JSON list of pet templates for a
 * pet set and as a plain number for other types.
 */
#include "rules/Achievements.h"

#include "base/Json.h"

#include <algorithm>
#include <cstdlib>

namespace {

/// A set that names no pet, even one that cannot be read, is complete.
bool collectPetCompelete(const std::string& total, const std::set<int>& collected) {
    const JsonView pets = parseJson(total);
    return !pets.isArray() || std::ranges::all_of(pets.asInts(), [&](int id) { return collected.contains(id); });
}

bool compeleteAchievement(const AchievementInfo& achievement, const std::map<int, int>& counts) {
    const auto count = counts.find(achievement.type);
    // A total of "30" is met by a count of 30 or more. Text that starts with no number reads as 0.
    return count != counts.end() && count->second >= std::strtol(achievement.total.c_str(), nullptr, 10);
}

} // namespace

bool isAchieved(const AchievementInfo& achievement, const AchievementProgress& progress) {
    return achievement.type == AchievementKind::PetSet ? collectPetCompelete(achievement.total, progress.collected)
                                                       : compeleteAchievement(achievement, progress.counts);
}
