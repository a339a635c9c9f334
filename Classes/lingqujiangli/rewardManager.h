#pragma once

#include "lingqujiangli/RewardNotifications.h"
#include "lingqujiangli/TaskList.h"
#include "rules/RewardType.h"

class reward_mainLayer;

/// One row of a reward table.
struct rewardDataObj : eng::Object {
    int type = 0;                                 ///< a RewardType
    int result = 0;                               ///< the row's key: a day, a level or a number of days
    int money = 0, gold = 0, point = 0, tili = 0; ///< coins, crystals, friendship points, stamina
    JsonView pet;                                 ///< template ids
    JsonView stuff;                               ///< {"stuffID", "stuffCount"}
    JsonView tickets;                             ///< {"ticketsID", "ticketsCount"}
};
/// Rows by key.
using RewardTable = std::map<int, eng::Ref<rewardDataObj>>;

/// The reward service: the reward tables, the sign-in state and the tasks. Screens read it, have it send their claims,
/// and observe its notifications. It lives as long as the hub.
class rewardManager : public eng::Object {
public:
    /// The pages of the activity hub.
    enum Page : int { SignInPage = 1, DailyPage = 2, TargetPage = 3 };

    static rewardManager* getrewardManager();

    /// @name The sign-in state
    /// The panels of the older reward hub write the outcome of their own claims here.
    ///@{
    int signDay = 1;              ///< today, in the weekly cycle
    double totalsignDay = 1;      ///< the sign-ins of this month
    int days = 1;                 ///< on how many days the player has logged in
    int lvrecord = 0;             ///< the claimed rows of the level table; see isRowClaimed
    int loginrecord = 0;          ///< those of the table of login days
    int monthLogin = 0;           ///< the day up to which the month's rewards have been received
    bool dayLoginClaimed = false; ///< the older hub's weekly panel has claimed in this run
    bool dayLogin = false;        ///< today's weekly reward has been claimed
    bool monthSign = false;       ///< today's monthly sign-in has been made
    ///@}
    /// For its panels, which refresh its badges.
    eng::Weak<reward_mainLayer> olderHub;

    /// @name Reward tables
    ///@{
    /// The reply is followed up with a request for the sign-in state.
    static void send_10031();
    void rec_10031(const Reply& reply);
    static void send_10032();
    /// Null when there is no such row.
    [[nodiscard]] rewardDataObj* getAwardObj(int type, int key) const;
    [[nodiscard]] RewardTable getRewardInfo(int type) const;
    /// Rebuilds the week's list from its table.
    void resetWeekSignAwardInfo();
    [[nodiscard]] int weekSignAwardCount() const { return static_cast<int>(week_.size()); }
    /// Null past the end.
    [[nodiscard]] rewardDataObj* getWeekSignAwardObjByIndex(int index) const;
    ///@}

    /// @name Signing in
    ///@{
    static void send_10035();
    static void send_10036();
    /// The same, unless today's has been claimed.
    void takeWeekAward() const;
    void takeMonthAward() const;
    [[nodiscard]] bool isSignWeek() const { return dayLogin; }
    [[nodiscard]] bool isSignMonth() const { return monthSign; }
    [[nodiscard]] bool isCanTakeDay(int day) const { return day == signDay && !dayLogin; }
    /// Only today can count as taken.
    [[nodiscard]] bool isTakedDay(int day) const { return day == signDay && dayLogin; }
    /// The day of the month that today's sign-in gives, or gave.
    [[nodiscard]] int signMonthDays() const;
    [[nodiscard]] bool isSignMonthDay(int day) const { return signMonthDays() >= day; }
    ///@}

    /// @name What waits to be claimed
    ///@{
    [[nodiscard]] int getNumByPage(int page) const;
    [[nodiscard]] int getTotalRecCount() const;
    [[nodiscard]] int getRewardsCountByDayLogin() const { return dayLoginClaimed ? 0 : 1; }
    [[nodiscard]] int getRewardsCountByMonthLogin() const;
    [[nodiscard]] int getRewardsCountByLeve() const;
    [[nodiscard]] int getRewardsCountByLogin() const;
    ///@}

    /// @name Tasks
    /// A screen that serves both families takes the TaskList; the rest are its operations by family.
    ///@{
    [[nodiscard]] TaskList& dailyTasks() const { return *daily_; }
    [[nodiscard]] TaskList& targetTasks() const { return *targets_; }
    void send_1110() const { daily_->request(); }
    void send_1112() const { targets_->request(); }
    [[nodiscard]] int getDailySize() const { return daily_->size(); }
    [[nodiscard]] int getAimSize() const { return targets_->size(); }
    [[nodiscard]] const CDailyActivityData* getDailyData(int taskId) const { return daily_->progress(taskId); }
    [[nodiscard]] const CAimActivityData* getAimData(int taskId) const { return targets_->progress(taskId); }
    [[nodiscard]] const DailyActivityData* getDailyBaseData(int taskId) const { return daily_->row(taskId); }
    [[nodiscard]] const AimActivityData* getAimBaseData(int taskId) const { return targets_->row(taskId); }
    [[nodiscard]] const CDailyActivityData* getDailyDataByIndex(int index) const { return daily_->at(index); }
    [[nodiscard]] const CAimActivityData* getAimDataByIndex(int index) const { return targets_->at(index); }
    [[nodiscard]] int getCanTakeDailyNum() const { return daily_->claimableCount(); }
    [[nodiscard]] int getCanTakeAimNum() const { return targets_->claimableCount(); }
    void sortActionDaily() { daily_->sort(); }
    void sortActionAim() { targets_->sort(); }
    void takeDailyActivity(int taskId) const { daily_->claim(taskId); }
    void takeAimActivity(int taskId) const { targets_->claim(taskId); }
    ///@}

private:
    bool init() override;
    [[nodiscard]] int countUnclaimed(int type, int claimedMask, int reached) const;

    void rec_10032(const Reply& reply);
    void rec_10035(const Reply& reply);
    void rec_10036(const Reply& reply);

    std::map<int, RewardTable> tables_;
    std::vector<eng::Ref<rewardDataObj>> week_;
    eng::Ref<TaskList> daily_, targets_;
};

inline rewardManager& rewards() {
    return *rewardManager::getrewardManager();
}
