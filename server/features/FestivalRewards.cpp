// The limited-time events that reward spending and buying crystals: by the week, by rank, and by the day.

#include "server/features/Festival.h"
#include "server/game/Feature.h"

namespace server {
namespace {

/// The spending ranking pays from Saturday on.
constexpr int kDaysBeforeRankRewards = 5;

// These claims renew with the week, just as the weekly turnover does, so on Monday the amounts and
// the marks against them start over together.
struct WeeklyClaims {
    static constexpr const char* kSection = "weeklyEventClaims";
    int day = 0;
    std::set<int> rechargeTiers;
    bool rankReward = false;
    STORED_FIELDS(day, rechargeTiers, rankReward)
};
// Sorted by event id, since both daily events number their tiers from 0: claiming tier 0 for
// spending leaves tier 0 for buying open.
struct DailyClaims {
    static constexpr const char* kSection = "dailyEventClaims";
    int day = 0;
    std::map<int, std::set<int>> tiersByEvent;
    STORED_FIELDS(day, tiersByEvent)
};

/// Pays the tier that the request names, once, if the amount reaches its "total".
Json::Value claimTier(Player& me, const JsonView& request, EventId::Id id, int amount, std::set<int>& claimed) {
    const int index = request["index"].asInt();
    const JsonView tier = eventRow(me.tables, id)["tiers"][index];
    // An index past the last tier gives a view that does not exist, and is refused here before
    // anything is marked.
    require(tier.exists() && amount >= tier["total"].asInt());
    // insert reports false for an index already in the set, so one step both checks and marks the
    // tier. It must follow the check of the amount, or a tier not yet reached would count as
    // claimed.
    require(claimed.insert(index).second, kAlreadyClaimed);
    me.grant(Reward::fromJson(tier));
    return ok({{"index", index}});
}

Json::Value rechargeInfo(Player& me, const JsonView&) {
    const JsonView event = eventRow(me.tables, EventId::RechargeRewards);
    // A copy, because "isRec" is different for each player and must not end up in the table that
    // all share.
    Json::Value tiers = event["tiers"].raw();
    for (int index = 0; index < event["tiers"].size(); ++index)
        tiers[index]["isRec"] = weeklySection<WeeklyClaims>(me).rechargeTiers.contains(index);
    return eventReply(me.world, event, {{"rechargeGold", turnoverThisWeek(me).recharged}, {"rewardData", tiers}});
}

Json::Value claimRechargeTier(Player& me, const JsonView& request) {
    // The set is passed by reference out of the player's section, so the mark that claimTier makes
    // is stored with the player.
    return claimTier(me, request, EventId::RechargeRewards, turnoverThisWeek(me).recharged,
                     weeklySection<WeeklyClaims>(me).rechargeTiers);
}

Time rankRewardTime(const World& world) {
    // Adds to the day's number: if Monday is day 100, rewards open at the start of day 105, a
    // Saturday.
    return world.startOfDay(world.firstDayOfWeek() + kDaysBeforeRankRewards);
}

Json::Value rankRewardInfo(Player& me, const JsonView&) {
    const JsonView event = eventRow(me.tables, EventId::SpendingRanking);
    return eventReply(me.world, event,
                      {{"recTime", rankRewardTime(me.world)},
                       {"playerRank", rankOf(spendingRanking(me.world), me)},
                       {"isRec", weeklySection<WeeklyClaims>(me).rankReward},
                       {"reward", event["tiers"].raw()}});
}

Json::Value claimRankReward(Player& me, const JsonView&) {
    require(me.world.now() >= rankRewardTime(me.world));
    // std::exchange sets the flag and returns its old value, so a second claim in the same week
    // finds true and is refused.
    require(!std::exchange(weeklySection<WeeklyClaims>(me).rankReward, true), kAlreadyClaimed);
    // The rank is that of the moment of the claim, not one fixed on Saturday, so spending at the
    // weekend can still move it.
    const int rank = rankOf(spendingRanking(me.world), me);
    for (const JsonView tier : eventRow(me.tables, EventId::SpendingRanking)["tiers"]) {
        // Both bounds are inclusive: a tier from 4 to 10 pays ranks 4 and 10 too. The first tier
        // that fits ends the search, and a rank that fits none is refused below.
        if (rank >= tier["minRank"].asInt() && rank <= tier["maxRank"].asInt()) {
            me.grant(Reward::fromJson(tier));
            return ok();
        }
    }
    throw Refusal(kBadRequest);
}

/// A reward as the daily targets list it: [kind, value, count] for each thing in it.
Json::Value triplesOf(const Reward& reward) {
    Json::Value triples = jsonArray();
    // Amounts travel as the value with a count of 1, things as their id with their number: 500
    // coins become [Coins, 500, 1], and two of material 11 become [Material, 11, 2]. A value of 0
    // means that the reward has none of it, and is left out.
    const auto add = [&](TargetRewardKind::Id kind, int value, int count = 1) {
        if (value != 0)
            triples.append(jsonArray({kind, value, count}));
    };
    add(TargetRewardKind::Coins, reward.coins);
    add(TargetRewardKind::Crystals, reward.crystals);
    add(TargetRewardKind::FriendPoints, reward.points);
    add(TargetRewardKind::Stamina, reward.stamina);
    // A pet that is listed twice in the reward gives two triples of count 1.
    for (const int templateId : reward.pets)
        add(TargetRewardKind::Pet, templateId);
    for (const auto& [id, count] : reward.materials)
        add(TargetRewardKind::Material, id, count);
    for (const auto& [number, count] : reward.tickets)
        add(TargetRewardKind::Ticket, number, count);
    return triples;
}

// Every id but DailySpending is taken for buying; the callers here pass just the two daily events.
int amountToday(Player& me, EventId::Id id) {
    return id == EventId::DailySpending ? turnoverToday(me).spent : turnoverToday(me).recharged;
}

// The event is a template argument so that each instance has the plain signature of a command
// handler and can be registered directly.
template <EventId::Id kEvent>
Json::Value dailyInfo(Player& me, const JsonView&) {
    // On the first access of the day this creates an empty set, so the reference is valid even
    // when nothing has been claimed.
    const std::set<int>& claimed = dailySection<DailyClaims>(me).tiersByEvent[kEvent];
    Json::Value targets = jsonArray();
    // Runs along with the tiers from 0, and so matches the "index" that claimTier stores in the
    // set.
    int index = 0;
    for (const JsonView tier : eventRow(me.tables, kEvent)["tiers"]) {
        // Whatever its name suggests, "canReward" means claimed.
        targets.append(jsonObject({{"targetPoint", tier["total"].asInt()},
                                   {"canReward", claimed.contains(index++)},
                                   {"data", triplesOf(Reward::fromJson(tier))}}));
    }
    return ok(
        {{kEvent == EventId::DailySpending ? "dayPay" : "dayRecharge", amountToday(me, kEvent)}, {"data", targets}});
}

template <EventId::Id kEvent>
Json::Value claimDaily(Player& me, const JsonView& request) {
    // The amount and the claims both belong to today, so a tier left unclaimed at midnight is lost
    // with the amount that earned it.
    return claimTier(me, request, kEvent, amountToday(me, kEvent), dailySection<DailyClaims>(me).tiersByEvent[kEvent]);
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kCumulativeRechargeInfo, rechargeInfo);
    on.command(cmd::kClaimCumulativeRecharge, claimRechargeTier);
    on.command(cmd::kCostRankRewardInfo, rankRewardInfo);
    on.command(cmd::kClaimCostRankReward, claimRankReward);
    // The info and claim commands of one event must name the same id, or the list would show the
    // marks of the other event.
    on.command(cmd::kDailyRechargeInfo, dailyInfo<EventId::DailyRecharge>);
    on.command(cmd::kClaimDailyRecharge, claimDaily<EventId::DailyRecharge>);
    on.command(cmd::kDailyPayInfo, dailyInfo<EventId::DailySpending>);
    on.command(cmd::kClaimDailyPay, claimDaily<EventId::DailySpending>);
});

} // namespace
} // namespace server
