/*
 * Keeps the reward tables and the sign-in state that the server sends, and works out from them
 * what the player can claim. send_10031 starts the chain: its reply fills the tables and asks for
 * the sign-in state, whose arrival is announced with kActivityChange. The replies to the two
 * sign-in claims update the state first and then go through announceClaim, which informs the
 * player and the screens. Counts are computed anew on each call rather than stored. The tasks are
 * left to two TaskList objects.
 */
#include "lingqujiangli/rewardManager.h"

#include "CData.h"
#include "engine/core/Notifications.h"
#include "net/Requests.h"
#include "widgets/Rewards.h"
#include "zhujiemian/HubService.h"

namespace {

constexpr TaskList::Family kDailyTasks{kDailyTaskTable, cmd::kDailyTasks, cmd::kClaimDailyTask, cmd::kDailyTaskProgress,
                                       kActivityDailyTask};
constexpr TaskList::Family kTargetTasks{kTargetTaskTable, cmd::kTargetTasks, cmd::kClaimTargetTask,
                                        cmd::kTargetTaskProgress, kActivityAimTask};

eng::Ref<rewardDataObj> rewardRow(int type, const JsonView& source) {
    auto row = eng::makeRef<rewardDataObj>();
    row->type = type;
    row->result = source["result"].asInt();
    row->money = source["money"].asInt();
    row->gold = source["gold"].asInt();
    row->point = source["point"].asInt();
    row->tili = source["tili"].asInt();
    row->pet = source["pet"];
    row->stuff = source["stuff"];
    row->tickets = source["tickets"];
    return row;
}

/// Tells the player and the open screens how a sign-in claim ended.
void announceClaim(const Reply& reply, const char* notification, bool noteOfRefusal) {
    // Comes before the outcome is looked at, so a reply that does not parse also ends the loading,
    // though it shows and posts nothing.
    CData::closeLoading();
    if (reply.ok()) {
        showRewardBox(reply["rewardInfo"]);
        eng::notifications().post(notification);
        eng::notifications().post(kActivityChange);
    } else if (reply.parsed()) {
        // A refusal goes out under the same notification as a success, but with the flag as an
        // argument and without kActivityChange, as no state has changed.
        eng::notifications().post(notification, noteOfRefusal);
    }
}

} // namespace

rewardManager* rewardManager::getrewardManager() {
    return hubService<rewardManager>();
}

bool rewardManager::init() {
    daily_ = eng::makeRef<TaskList>(kDailyTasks);
    targets_ = eng::makeRef<TaskList>(kTargetTasks);
    listen(cmd::kRewardTables, this, &rewardManager::rec_10031);
    listen(cmd::kSignInState, this, &rewardManager::rec_10032);
    listen(cmd::kClaimWeekSign, this, &rewardManager::rec_10035);
    listen(cmd::kClaimMonthSign, this, &rewardManager::rec_10036);
    return true;
}

// Returns a copy of the map, so a caller can go on iterating over it even if rec_10031 clears the
// table. An unknown type gives an empty one.
RewardTable rewardManager::getRewardInfo(int type) const {
    return tables_.contains(type) ? tables_.at(type) : RewardTable();
}

rewardDataObj* rewardManager::getAwardObj(int type, int key) const {
    return tables_.contains(type) && tables_.at(type).contains(key) ? tables_.at(type).at(key).get() : nullptr;
}

// Needs the tables, so it has to be called again after rec_10031 has refilled them. The map is
// sorted by key, which puts the lowest day at index 0.
void rewardManager::resetWeekSignAwardInfo() {
    week_.clear();
    for (const auto& [day, row] : getRewardInfo(RewardType::WeeklyLogin))
        week_.push_back(row);
}

rewardDataObj* rewardManager::getWeekSignAwardObjByIndex(int index) const {
    return index >= 0 && index < weekSignAwardCount() ? week_[index].get() : nullptr;
}

int rewardManager::signMonthDays() const {
    constexpr double kDaysInYear = 366; // only keeps a wild number within an int
    // With 4 sign-ins so far and today's still open this gives 5. Once today's is made, the new
    // total of 5 is stored and monthSign adds nothing, so the answer stays 5.
    return static_cast<int>(std::clamp(totalsignDay + (monthSign ? 0 : 1), 0.0, kDaysInYear));
}

int rewardManager::getNumByPage(int page) const {
    switch (page) {
    case SignInPage: return (dayLogin ? 0 : 1) + (monthSign ? 0 : 1);
    case DailyPage: return getCanTakeDailyNum();
    case TargetPage: return getCanTakeAimNum();
    default: return 0;
    }
}

int rewardManager::getTotalRecCount() const {
    return getNumByPage(SignInPage) + getNumByPage(DailyPage) + getNumByPage(TargetPage);
}

int rewardManager::getRewardsCountByMonthLogin() const {
    // Counts the days after monthLogin that the sign-ins have reached. With monthLogin 3 and
    // totalsignDay 5, days 4 and 5 wait: the result is 2.
    const auto waits = [this](const auto& row) { return monthLogin < row.first && row.first - 1.0 < totalsignDay; };
    return static_cast<int>(std::ranges::count_if(getRewardInfo(RewardType::MonthlySignIn), waits));
}

int rewardManager::getRewardsCountByLeve() const {
    return countUnclaimed(RewardType::Level, lvrecord, gameData().playerRecord.level);
}

int rewardManager::getRewardsCountByLogin() const {
    return countUnclaimed(RewardType::TotalLogin, loginrecord, days);
}

// A row's mark in the mask goes by its position in key order, not by its key. For keys 5, 10 and
// 15 with the first row claimed and 12 reached, only 10 counts: the result is 1.
int rewardManager::countUnclaimed(int type, int claimedMask, int reached) const {
    int count = 0;
    int index = 0;
    for (const auto& [key, row] : getRewardInfo(type)) {
        if (!isRowClaimed(claimedMask, index++) && reached >= key)
            ++count;
    }
    return count;
}

void rewardManager::send_10031() {
    sendRequest(cmd::kRewardTables);
}

void rewardManager::send_10032() {
    sendRequest(cmd::kSignInState);
}

void rewardManager::send_10035() {
    sendAndWait(cmd::kClaimWeekSign);
}

void rewardManager::send_10036() {
    sendAndWait(cmd::kClaimMonthSign);
}

void rewardManager::takeWeekAward() const {
    if (!dayLogin)
        send_10035();
}

void rewardManager::takeMonthAward() const {
    if (!monthSign)
        send_10036();
}

// A failed reply leaves the old tables and sends no follow-up. Types that the reply does not
// mention keep their rows too.
void rewardManager::rec_10031(const Reply& reply) {
    if (!reply.ok())
        return;
    for (const JsonView& entry : reply.data()) {
        const int type = entry["type"].asInt();
        RewardTable& table = tables_[type];
        // Without this, rows that the server no longer sends would stay beside the new ones.
        table.clear();
        for (const JsonView& row : entry["resultValue"])
            table[row["result"].asInt()] = rewardRow(type, row);
    }
    send_10032();
}

void rewardManager::rec_10032(const Reply& reply) {
    if (!reply.ok())
        return;
    const JsonView state = reply.data();
    signDay = state["signDay"].asInt();
    totalsignDay = state["totalsignDay"].asDouble();
    days = state["days"].asInt();
    lvrecord = state["lvrecord"].asInt();
    loginrecord = state["loginrecord"].asInt();
    dayLogin = state["dayLogin"].asBool();
    monthSign = state["monthSign"].asBool();
    monthLogin = state["monthLogin"].asInt();
    eng::notifications().post(kActivityChange);
}

void rewardManager::rec_10035(const Reply& reply) {
    // Set before announceClaim posts, so that an observer reading the state finds today's reward
    // claimed.
    if (reply.ok())
        dayLogin = true;
    announceClaim(reply, kActivityWeekSign, false);
}

void rewardManager::rec_10036(const Reply& reply) {
    if (reply.ok()) {
        monthSign = true;
        // The total comes from the server along with the flag. signMonthDays needs both to change
        // together, or it would be a day out.
        totalsignDay = reply["rewardDay"].asInt();
    }
    announceClaim(reply, kActivityMonthSign, true);
}
