#pragma once

// The limited-time events of the local server, which all begin anew every Monday.

#include "rules/EventIds.h"
#include "server/game/World.h"

namespace server {

struct Period {
    Time begin, end;
};

/// This week.
Period festivalPeriod(const World& world);
/// An event's row of the table limited_events. The request is refused when the event is not open.
JsonView eventRow(const Tables& tables, EventId::Id id);
/// A successful reply whose "data" has these members, the period, and the row's "title" and "msg" unless they are
/// given.
Json::Value eventReply(const World& world, const JsonView& row,
                       std::initializer_list<std::pair<const char*, Json::Value>> members);

/// A player's section that goes back to its defaults whenever `current`, a day's number, differs from its `day`.
template <class Record>
Record& renewedSection(Player& player, int current) {
    auto& record = player.section<Record>();
    if (record.day != current) {
        record = {};
        record.day = current;
    }
    return record;
}
template <class Record>
Record& dailySection(Player& player) {
    return renewedSection<Record>(player, player.world.today());
}
template <class Record>
Record& weeklySection(Player& player) {
    return renewedSection<Record>(player, player.world.firstDayOfWeek());
}

/// The crystals that a player has spent and bought in some time.
struct Turnover {
    int day = 0;
    int spent = 0, recharged = 0;
    STORED_FIELDS(day, spent, recharged)
};
const Turnover& turnoverToday(Player& player);
const Turnover& turnoverThisWeek(Player& player);

struct Standing {
    Player* player;
    int score;
};
using Ranking = std::vector<Standing>;

/// Every player with a score above 0, the best first; of equals the older character.
Ranking rankPlayers(World& world, const std::function<int(Player&)>& scoreOf);
/// From 1; 0 for a player who is not in the ranking.
int rankOf(const Ranking& ranking, const Player& player);
/// By the crystals spent this week.
Ranking spendingRanking(World& world);

} // namespace server
