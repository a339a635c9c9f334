/*
 * Reads and writes the pet lists' order directly in the preferences, with no copy in the object,
 * and counts leaderboard pages.
 */
#include "SharedValues.h"

#include "engine/storage/Preferences.h"

#include <algorithm>

namespace {

constexpr const char* kSortIndexKey = "sortIndex";
constexpr int kPermanentRankings = 2;

bool hasRanking(int eventId) {
    return eventId == 7 || eventId == 100;
}

} // namespace

void SharedValues::setSortIndex(int index) {
    eng::preferences().setInt(kSortIndexKey, index);
}

int SharedValues::getSortIndex() const {
    return eng::preferences().getInt(kSortIndexKey);
}

int SharedValues::getRankingNum() const {
    const std::vector<int> events = openEventIds.asInts();
    // With events 7, 12 and 100 open the result is 2 + 2 = 4.
    return kPermanentRankings + static_cast<int>(std::count_if(events.begin(), events.end(), hasRanking));
}
