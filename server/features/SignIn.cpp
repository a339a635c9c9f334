// The reward tables, and the weekly and monthly sign-in.

#include "rules/RewardType.h"
#include "server/game/Feature.h"

#include <chrono>

namespace server {
namespace {

constexpr const char* kRewardTable = "sign_in_rewards";
constexpr int kDaysInWeek = 7;

struct SignIn {
    static constexpr const char* kSection = "signIn";
    int loginDays = 0, lastLoginDay = 0;
    int weekClaimDay = 0;
    int monthSigns = 0, monthSignDay = 0;
    int claimedLevels = 0, claimedLogins = 0; ///< masks; see isRowClaimed
    STORED_FIELDS(loginDays, lastLoginDay, weekClaimDay, monthSigns, monthSignDay, claimedLevels, claimedLogins)

    /// The week advances with each day on which the player comes.
    [[nodiscard]] int dayOfWeek() const { return (loginDays - 1) % kDaysInWeek + 1; }
};

std::chrono::year_month monthOf(int day) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    return date.year() / date.month();
}

/// The record, brought up to today.
SignIn& signInOf(Player& me) {
    auto& state = me.section<SignIn>();
    const int today = me.world.today();
    if (std::exchange(state.lastLoginDay, today) != today)
        ++state.loginDays;
    if (monthOf(state.monthSignDay) != monthOf(today))
        state.monthSigns = 0;
    return state;
}

/// Grants the reward of a row, if there is such a row, and returns its summary.
Json::Value grantRow(Player& me, int type, int key) {
    Reward reward;
    for (const JsonView& row : me.tables.tableRows(kRewardTable)) {
        if (row["type"].asInt() == type && row["result"].asInt() == key)
            reward = Reward::fromJson(row);
    }
    me.grant(reward);
    return reward.summary();
}

Json::Value rewardTables(Player& me, const JsonView&) {
    std::map<int, Json::Value> tables;
    for (const JsonView& row : me.tables.tableRows(kRewardTable)) {
        Json::Value entry = Reward::fromJson(row).toJson();
        entry["result"] = row["result"].asInt();
        tables[row["type"].asInt()].append(entry);
    }
    return ok({{"data", jsonArray(tables, [](const auto& table) {
                    return jsonObject({{"type", table.first}, {"resultValue", table.second}});
                })}});
}

Json::Value signInState(Player& me, const JsonView&) {
    const SignIn& state = signInOf(me);
    return okData({
        {"signDay", state.dayOfWeek()},
        {"totalsignDay", state.monthSigns},
        {"monthLogin", state.monthSigns},
        {"days", state.loginDays},
        {"lvrecord", state.claimedLevels},
        {"loginrecord", state.claimedLogins},
        {"dayLogin", state.weekClaimDay == me.world.today() ? 1 : 0},
        {"monthSign", state.monthSignDay == me.world.today() ? 1 : 0},
    });
}

Json::Value claimWeek(Player& me, const JsonView&) {
    SignIn& state = signInOf(me);
    require(std::exchange(state.weekClaimDay, me.world.today()) != me.world.today(), kAlreadyClaimed);
    return ok({{"rewardInfo", grantRow(me, RewardType::WeeklyLogin, state.dayOfWeek())}});
}

Json::Value claimMonth(Player& me, const JsonView&) {
    SignIn& state = signInOf(me);
    require(std::exchange(state.monthSignDay, me.world.today()) != me.world.today(), kAlreadyClaimed);
    const int day = ++state.monthSigns;
    return ok({{"rewardDay", day}, {"rewardInfo", grantRow(me, RewardType::MonthlySignIn, day)}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kRewardTables, rewardTables);
    on.command(cmd::kSignInState, signInState);
    on.command(cmd::kClaimWeekSign, claimWeek);
    on.command(cmd::kClaimMonthSign, claimMonth);
    on.event<event::LoggedIn>([](Player& me, auto) { signInOf(me); });
});

} // namespace
} // namespace server
