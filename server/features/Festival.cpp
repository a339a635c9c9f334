// What the limited-time events share: their list and their week, the count of crystals spent and bought, and rankings.

#include "server/features/Festival.h"

#include "rules/TimeUnits.h"
#include "server/game/Feature.h"

namespace server {
namespace {

// Keeps two running counts of crystals spent and bought for each player, one for the day and one
// for the week, and gives other event features the week's period, an event's row, a reply frame
// and rankings. The events CrystalsSpent and Recharged feed both counts through one function. A
// count is reset when it is first touched on a new day or in a new week, even by a read, so no
// timer is needed. Rankings are worked out afresh on each call and not stored.
struct DailyTurnover : Turnover {
    static constexpr const char* kSection = "dailyTurnover";
};
// Differs from DailyTurnover only in its section name, which keeps the two counts apart in
// storage. Its "day" holds the number of the week's first day.
struct WeeklyTurnover : Turnover {
    static constexpr const char* kSection = "weeklyTurnover";
};

// The member pointer picks spent or recharged. Both sections are renewed before the addition, so
// the first crystals of a new day or week are added to 0.
void count(Player& me, int Turnover::*total, int crystals) {
    dailySection<DailyTurnover>(me).*total += crystals;
    weeklySection<WeeklyTurnover>(me).*total += crystals;
}

/// The server's own players spend nothing, so they are given a sum that suits their level.
int spendingOf(Player& player) {
    // Multiplies before it divides, as 3 / 2 alone would be 1: level 5 gives 75 / 2 = 37. Level 1
    // still gives 1, enough for a place in the ranking.
    return player.seeded ? player.level * player.level * 3 / 2 : turnoverThisWeek(player).spent;
}

void equipVeteran(Player& me, const event::VeteranCreated&) {
    // Writes to the counts directly, without emitting CrystalsSpent, so nothing else that listens
    // to that event reacts.
    count(me, &Turnover::spent, 120);
    count(me, &Turnover::recharged, me.recharged);
}

Json::Value openEvents(Player& me, const JsonView&) {
    const auto idOf = [](const JsonView& row) { return row["id"].asInt(); };
    return ok({{"data", jsonArray(me.tables.tableRows("limited_events"), idOf)}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kOpenEvents, openEvents);
    on.event<event::CrystalsSpent>([](Player& me, auto spent) { count(me, &Turnover::spent, spent.amount); });
    on.event<event::Recharged>([](Player& me, auto bought) { count(me, &Turnover::recharged, bought.crystals); });
    on.event<event::VeteranCreated>(equipVeteran);
});

} // namespace

Period festivalPeriod(const World& world) {
    // The end is the start of the next Monday, when the weekly sections renew as well.
    const int monday = world.firstDayOfWeek();
    return {world.startOfDay(monday), world.startOfDay(monday + kDaysPerWeek)};
}

JsonView eventRow(const Tables& tables, EventId::Id id) {
    for (const JsonView& row : tables.tableRows("limited_events")) {
        if (row["id"].asInt() == id)
            return row;
    }
    // Throwing spares the callers a check: a row that they get back does exist.
    throw Refusal(kBadRequest);
}

Json::Value eventReply(const World& world, const JsonView& row,
                       std::initializer_list<std::pair<const char*, Json::Value>> members) {
    const Period period = festivalPeriod(world);
    Json::Value data = jsonObject({{"beginTime", period.begin},
                                   {"endTime", period.end},
                                   {"title", row["title"].asString()},
                                   {"msg", row["msg"].asString()}});
    // Written after the defaults, so that a given "title" or "msg" replaces the row's text.
    for (const auto& [name, value] : members)
        data[name] = value;
    return ok({{"data", data}});
}

const Turnover& turnoverToday(Player& player) {
    return dailySection<DailyTurnover>(player);
}

const Turnover& turnoverThisWeek(Player& player) {
    return weeklySection<WeeklyTurnover>(player);
}

Ranking rankPlayers(World& world, const std::function<int(Player&)>& scoreOf) {
    Ranking ranking;
    // The score function takes a player that it may change, because reading a weekly section can
    // renew it.
    for (Player* player : world.allPlayers()) {
        if (const int score = scoreOf(*player); score > 0)
            ranking.push_back({player, score});
    }
    // Must be stable: equal scores keep the order of allPlayers, and the rule that the older
    // character goes first rests on that.
    std::stable_sort(ranking.begin(), ranking.end(), [](Standing a, Standing b) { return a.score > b.score; });
    return ranking;
}

int rankOf(const Ranking& ranking, const Player& player) {
    // Compares addresses, so the ranking and the player must come from the same world.
    const auto found =
        std::find_if(ranking.begin(), ranking.end(), [&](Standing standing) { return standing.player == &player; });
    return found == ranking.end() ? 0 : static_cast<int>(found - ranking.begin()) + 1;
}

Ranking spendingRanking(World& world) {
    return rankPlayers(world, spendingOf);
}

} // namespace server
