/*
 * Keeps one family of tasks in step with the server. The table rows are loaded in init() and stay
 * put, while the progress records are replaced by a list reply and altered in place by claims and
 * pushes. A record points into rows_, so the rows must be there before the first list arrives.
 * Observers learn of changes through notifications, and order_ keeps the server's order until
 * sort() is called.
 */
#include "lingqujiangli/TaskList.h"

#include "CData.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "lingqujiangli/RewardNotifications.h"
#include "net/Requests.h"
#include "widgets/Rewards.h"

namespace {

template <class Value>
const Value* findIn(const std::map<int, Value>& map, int key) {
    const auto entry = map.find(key);
    return entry != map.end() ? &entry->second : nullptr;
}

} // namespace

std::string taskRewardText(const TaskRow& task) {
    // The keys do not follow the field names: the row's gold goes under "money", and its dia under
    // "gold".
    Json::Value reward = jsonObject({
        {"energy", task.power},
        {"money", task.gold},
        {"tickets", task.ticket},
        {"gold", task.dia},
        {"point", task.friendPoints},
    });
    if (task.pet != 0)
        reward["pet"] = task.petnum;
    if (task.material != 0)
        reward["stuff"] = task.materialnum;
    return gameData().getRewardDec(reward, {"pet", "stuff"});
}

bool TaskList::init() {
    rows_ = loadTasks(gameData().packReader(), family_.table);
    eng::log("tb_daily line is {}", rows_.size());
    listen(family_.listCommand, this, &TaskList::receiveList);
    listen(family_.claimCommand, this, &TaskList::receiveClaim);
    listen(family_.progressCommand, this, &TaskList::receiveProgress);
    return true;
}

const TaskProgress* TaskList::progress(int taskId) const {
    return findIn(progress_, taskId);
}

// Id 0 stands for no task and gives null without a look at the table.
const TaskRow* TaskList::row(int taskId) const {
    return taskId != 0 ? findIn(rows_, taskId) : nullptr;
}

const TaskProgress* TaskList::at(int index) const {
    return index >= 0 && index < std::ssize(order_) ? progress(order_[index]) : nullptr;
}

// Counts over the records rather than order_, so it needs no sort() first.
int TaskList::claimableCount() const {
    return static_cast<int>(
        std::ranges::count_if(progress_, [](const auto& task) { return task.second.isClaimable(); }));
}

void TaskList::sort() {
    // False sorts before true, so the tuple puts rows first, then claimable tasks, then lower ids.
    // With 5 claimable, 3 unfinished and 9 without a row, the ranks (0,0,5), (0,1,3) and (1,1,9)
    // give 5, 3, 9. at() relies on receiveList() filling order_ and progress_ together.
    const auto rank = [this](int taskId) {
        const TaskProgress& task = progress_.at(taskId);
        return std::tuple(task.row == nullptr, !task.isClaimable(), taskId);
    };
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return rank(a) < rank(b); });
}

void TaskList::request() const {
    sendRequest(family_.listCommand);
}

void TaskList::claim(int taskId) const {
    // isFinish() is false for a task without a row, so task->row can be read in the request.
    if (const TaskProgress* task = progress(taskId); task && task->isFinish())
        sendAndWait(family_.claimCommand, {{"taskType", task->row->type}, {"taskID", taskId}});
}

void TaskList::receiveList(const Reply& reply) {
    // The old records end here, and with them any pointer taken from progress() or at().
    progress_.clear();
    order_.clear();
    if (!reply.parsed())
        return;
    // The reply nests the tasks in groups; the grouping is dropped and the tasks form one list.
    for (const JsonView& group : reply.data()) {
        for (const JsonView& entry : group) {
            const int id = entry["taskID"].asInt();
            progress_.emplace(id, TaskProgress{entry["tagCount"].asInt(), entry["canRecReward"].asBool(), row(id)});
            order_.push_back(id);
        }
    }
    announce();
}

void TaskList::receiveClaim(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    if (const auto entry = progress_.find(reply["taskID"].asInt()); entry != progress_.end()) {
        TaskProgress& task = entry->second;
        // The record is marked here, without asking for a new list, so that the task stops being
        // claimable before announce() has the observers look again.
        task.canRecReward = true;
        if (task.row)
            showRewardBox(taskRewardText(*task.row));
    }
    announce();
}

void TaskList::receiveProgress(const Reply& push) {
    if (!push.parsed())
        return;
    for (auto& [id, task] : progress_) {
        // The push names a type, not an id, and so reaches all tasks of that type. With goals of 5
        // and 10, a count of 7 finishes the first and leaves the second open.
        if (task.row && task.row->type == push["taskType"].asInt())
            task.tagCount = push["tagCount"].asInt();
    }
    // The family's own notification is not posted for a push, so whoever observes just that one is
    // not called.
    eng::notifications().post(kActivityChange);
}

void TaskList::announce() const {
    eng::notifications().post(family_.notification);
    eng::notifications().post(kActivityChange);
}
