#pragma once

#include "net/Message.h"
#include "rules/Tasks.h"

/// The player's progress with one task.
struct TaskProgress {
    int tagCount = 0;
    bool canRecReward = false;    ///< despite its name: the reward has been taken
    const TaskRow* row = nullptr; ///< null for a task that the table lacks, which is not drawn

    [[nodiscard]] bool isFinish() const { return row && tagCount >= row->data; }
    [[nodiscard]] bool isClaimable() const { return isFinish() && !canRecReward; }
};
using CDailyActivityData = TaskProgress;
using CAimActivityData = TaskProgress;

/// What a task gives, told as a reward object is. A pet or a material is told whenever the task names one, even with
/// a count of 0.
std::string taskRewardText(const TaskRow& task);

/// One family of tasks, the daily ones or the targets: its table, the player's progress, and the claims.
class TaskList : public eng::Object {
public:
    /// What tells the two families apart.
    struct Family {
        const char* table;
        int listCommand, claimCommand, progressCommand;
        /// Posted when the list has arrived, and after a claim.
        const char* notification;
    };

    explicit TaskList(const Family& family) : family_(family) {}

    void request() const;
    void receiveList(const Reply& reply);
    /// Nothing happens unless the task is finished.
    void claim(int taskId) const;

    [[nodiscard]] int size() const { return static_cast<int>(progress_.size()); }
    /// Null for an unknown id. Progress records are good until the next list arrives, rows for ever.
    [[nodiscard]] const TaskProgress* progress(int taskId) const;
    [[nodiscard]] const TaskRow* row(int taskId) const;
    /// In the order of the last sort; null past the end.
    [[nodiscard]] const TaskProgress* at(int index) const;
    [[nodiscard]] int claimableCount() const;
    /// Claimable tasks go first and those without a row last; within each group they go by id.
    void sort();

private:
    bool init() override;
    void receiveClaim(const Reply& reply);
    void receiveProgress(const Reply& push);
    void announce() const;

    Family family_;
    std::map<int, TaskRow> rows_;
    std::map<int, TaskProgress> progress_;
    std::vector<int> order_;
};
