// The reward tables and their claims: the weekly and monthly sign-in, levels, login days and the VIPs' daily gifts.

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
    int claimedVipLevels = 0;                 ///< today's
    int toldDay = 0;                          ///< the day whose state the client has
    STORED_FIELDS(loginDays, lastLoginDay, weekClaimDay, monthSigns, monthSignDay, claimedLevels, claimedLogins,
                  claimedVipLevels, toldDay)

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
    if (std::exchange(state.lastLoginDay, today) != today) {
        ++state.loginDays;
        state.claimedVipLevels = 0;
    }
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

/// Pays the row of that key once, if the player has come so far, and marks its position in the mask.
Json::Value claimRow(Player& me, int type, int key, int reached, int& mask) {
    std::set<int> keys;
    for (const JsonView& row : me.tables.tableRows(kRewardTable)) {
        if (row["type"].asInt() == type)
            keys.insert(row["result"].asInt());
    }
    const auto position = static_cast<int>(std::distance(keys.begin(), keys.find(key)));
    require(keys.contains(key) && key <= reached && position < kRowsInMask);
    require(!isRowClaimed(mask, position), kAlreadyClaimed);
    mask |= 1 << position;
    return grantRow(me, type, key);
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
    SignIn& state = signInOf(me);
    state.toldDay = me.world.today();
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
    // Only the whole state tells the client's calendar that the day has been received.
    me.push(cmd::kSignInState, signInState(me, {}));
    return ok({{"rewardDay", day}, {"rewardInfo", grantRow(me, RewardType::MonthlySignIn, day)}});
}

Json::Value claimLevel(Player& me, const JsonView& request) {
    int& mask = signInOf(me).claimedLevels;
    const Json::Value paid = claimRow(me, RewardType::Level, request["level"].asInt(), me.level, mask);
    return ok({{"lvrecord", mask}, {"rewardInfo", paid}});
}

Json::Value claimLoginDays(Player& me, const JsonView& request) {
    SignIn& state = signInOf(me);
    const Json::Value paid =
        claimRow(me, RewardType::TotalLogin, request["loginDay"].asInt(), state.loginDays, state.claimedLogins);
    return ok({{"loginrecord", state.claimedLogins}, {"rewardInfo", paid}});
}

Json::Value claimVipGift(Player& me, const JsonView& request) {
    int& mask = signInOf(me).claimedVipLevels;
    const int level = request["viplevel"].asInt();
    claimRow(me, RewardType::VipDaily, level, me.vipLevel(), mask);
    return ok({{"recResult", mask}, {"viplevel", level}});
}

/// The client asks only when it starts, so one that plays past midnight is told of the new day.
void tellOfNewDay(Player& me, const event::Heartbeat&) {
    if (const int told = me.section<SignIn>().toldDay; told != 0 && told != me.world.today())
        me.push(cmd::kSignInState, signInState(me, {}));
}

/// The answer to a claim may have been lost with the old connection.
void resendState(Player& me, const event::Reconnected&) {
    if (me.section<SignIn>().toldDay != 0)
        me.push(cmd::kSignInState, signInState(me, {}));
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kRewardTables, rewardTables);
    on.command(cmd::kSignInState, signInState);
    on.command(cmd::kClaimWeekSign, claimWeek);
    on.command(cmd::kClaimMonthSign, claimMonth);
    on.command(cmd::kClaimLevelReward, claimLevel);
    on.command(cmd::kClaimLoginReward, claimLoginDays);
    on.command(cmd::kClaimVipReward, claimVipGift);
    on.command(cmd::kVipRewardState, [](Player& me, const JsonView&) {
        return ok({{"data", signInOf(me).claimedVipLevels}});
    });
    on.event<event::Heartbeat>(tellOfNewDay);
    on.event<event::Reconnected>(resendState);
    on.event<event::LoggedIn>([](Player& me, auto) { signInOf(me); });
});

} // namespace
} // namespace server
