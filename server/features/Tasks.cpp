// The daily tasks and the targets: what they count, and their rewards.

#include "rules/Tasks.h"

#include "server/features/Hire.h"
#include "server/game/Feature.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

struct Progress {
    std::map<int, int> counts; ///< by TaskKind
    std::set<int> claimed;     ///< task ids
    STORED_FIELDS(counts, claimed)
};

struct Tasks {
    static constexpr const char* kSection = "tasks";
    int day = 0;     ///< that of `daily`
    int toldDay = 0; ///< the day whose daily tasks the client has
    Progress daily, targets;
    STORED_FIELDS(day, toldDay, daily, targets)
};

struct Family {
    const char* table;
    int listCommand, progressCommand;
    Progress Tasks::*progress;
};
constexpr Family kDaily{kDailyTaskTable, cmd::kDailyTasks, cmd::kDailyTaskProgress, &Tasks::daily};
constexpr Family kTargets{kTargetTaskTable, cmd::kTargetTasks, cmd::kTargetTaskProgress, &Tasks::targets};

Progress& progressOf(Player& me, const Family& family) {
    auto& tasks = me.section<Tasks>();
    if (std::exchange(tasks.day, me.world.today()) != me.world.today())
        tasks.daily = {};
    return tasks.*family.progress;
}

int countOf(Player& me, const Family& family, int kind) {
    if (kind == TaskKind::PlayerLevel)
        return me.level;
    if (kind == TaskKind::PetsCollected)
        return static_cast<int>(me.collection.size());
    const std::map<int, int>& counts = progressOf(me, family).counts;
    return counts.contains(kind) ? counts.at(kind) : 0;
}

/// Events are shut below their level, and a task that asks for event wins would wait there unreachable.
bool isOffered(Player& me, const TaskRow& task) {
    return task.type != TaskKind::EventWins || me.level >= me.tables.configValue("openHuodongMinLevel");
}

/// The client shows the count of a push against every goal of its kind, so none is told past the furthest goal.
/// Returns whether it is past a nearer one.
bool pushCount(Player& me, const Family& family, int kind, int count) {
    std::vector<int> goals;
    for (const auto& [id, task] : loadTasks(me.tables.packReader(), family.table)) {
        if (task.type == kind)
            goals.push_back(task.data);
    }
    const int told = goals.empty() ? count : std::min(count, std::ranges::max(goals));
    me.push(family.progressCommand, jsonObject({{"taskType", kind}, {"tagCount", told}}));
    return std::ranges::any_of(goals, [told](int goal) { return goal < told; });
}

/// The protocol groups the tasks by their kind.
Json::Value listTasks(Player& me, const Family& family) {
    std::map<int, Json::Value> groups;
    for (const auto& [id, task] : loadTasks(me.tables.packReader(), family.table)) {
        if (!isOffered(me, task))
            continue;
        groups[task.type].append(jsonObject({{"taskID", id},
                                             {"tagCount", std::min(countOf(me, family, task.type), task.data)},
                                             {"canRecReward", progressOf(me, family).claimed.contains(id)}}));
    }
    return ok({{"data", jsonArray(groups, [](const auto& group) { return group.second; })}});
}

/// A task whose goal a push has passed is told its own count by the list that follows.
void advance(Player& me, int kind, int amount = 1) {
    for (const Family& family : {kDaily, kTargets}) {
        const bool pastAGoal = pushCount(me, family, kind, progressOf(me, family).counts[kind] += amount);
        if (pastAGoal && me.section<Tasks>().toldDay != 0)
            me.push(family.listCommand, listTasks(me, family));
    }
}

Json::Value listDailyTasks(Player& me, const JsonView&) {
    me.section<Tasks>().toldDay = me.world.today();
    return listTasks(me, kDaily);
}

/// The client asks only when it starts, so one that plays past midnight is sent the new day's list.
void renewDailyTasks(Player& me, const event::Heartbeat&) {
    if (const int told = me.section<Tasks>().toldDay; told != 0 && told != me.world.today())
        me.push(cmd::kDailyTasks, listDailyTasks(me, {}));
}

/// Progress, or the answer to a claim, may have been lost with the old connection.
void resendTasks(Player& me, const event::Reconnected&) {
    if (me.section<Tasks>().toldDay == 0)
        return;
    me.push(cmd::kDailyTasks, listDailyTasks(me, {}));
    me.push(cmd::kTargetTasks, listTasks(me, kTargets));
}

Reward rewardOf(const TaskRow& task) {
    Reward reward{.stamina = task.power, .coins = task.gold, .crystals = task.dia, .points = task.friendPoints};
    if (task.pet != 0)
        reward.pets.assign(std::max(task.petnum, 0), task.pet);
    if (task.material != 0)
        reward.materials[task.material] = task.materialnum;
    if (task.ticket != 0)
        reward.tickets[task.ticket] = task.ticketnum;
    return reward;
}

Json::Value claimTask(Player& me, const Family& family, int id) {
    const std::map<int, TaskRow> tasks = loadTasks(me.tables.packReader(), family.table);
    require(tasks.contains(id) && countOf(me, family, tasks.at(id).type) >= tasks.at(id).data);
    require(progressOf(me, family).claimed.insert(id).second, kAlreadyClaimed);
    me.grant(rewardOf(tasks.at(id)));
    return ok({{"taskID", id}});
}

/// The tasks that waited for the events' level come forward when it is reached.
void countLevel(Player& me, const event::LevelReached& reached) {
    pushCount(me, kTargets, TaskKind::PlayerLevel, reached.level);
    if (reached.level == me.tables.configValue("openHuodongMinLevel"))
        resendTasks(me, {});
}

/// A hire costs nothing and can be made over and over, so it counts only when it sets out.
void countReinforcement(Player& me, const event::BattleStarted&) {
    if (me.section<Hire>().ownerId != 0)
        advance(me, TaskKind::Reinforcements);
}

void countFriends(Player& me, const event::FriendAdded& added) {
    int& most = progressOf(me, kTargets).counts[TaskKind::Friends];
    most = std::max(most, added.friendCount);
    pushCount(me, kTargets, TaskKind::Friends, most);
}

/// The collection takes in a new template only when the transaction ends.
void countCollection(Player& me, const event::PetGained& gained) {
    if (me.collection.contains(gained.templateId))
        return;
    std::set<int> templates = me.collection;
    for (const auto& [id, pet] : me.pets)
        templates.insert(pet.templateId);
    pushCount(me, kTargets, TaskKind::PetsCollected, static_cast<int>(templates.size()));
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kDailyTasks, listDailyTasks);
    on.command(cmd::kTargetTasks, [](Player& me, const JsonView&) { return listTasks(me, kTargets); });
    on.command(cmd::kClaimDailyTask,
               [](Player& me, const JsonView& request) { return claimTask(me, kDaily, request["taskID"].asInt()); });
    on.command(cmd::kClaimTargetTask,
               [](Player& me, const JsonView& request) { return claimTask(me, kTargets, request["taskID"].asInt()); });

    on.event<event::BattleWon>([](Player& me, auto won) {
        advance(me, won.dungeonType == DungeonType::Adventure ? TaskKind::AdventureWins : TaskKind::EventWins);
    });
    on.event<event::PetEnhanced>([](Player& me, auto) { advance(me, TaskKind::Enhancements); });
    on.event<event::PetEvolved>([](Player& me, auto) { advance(me, TaskKind::Evolutions); });
    on.event<event::PetsDrawn>(
        [](Player& me, auto drawn) { advance(me, TaskKind::Summons, static_cast<int>(drawn.petIds.size())); });
    on.event<event::PetsSold>([](Player& me, auto sold) { advance(me, TaskKind::PetsSold, sold.count); });
    on.event<event::BattleStarted>(countReinforcement);
    on.event<event::StaminaBought>([](Player& me, auto) { advance(me, TaskKind::StaminaPurchases); });
    on.event<event::LevelReached>(countLevel);
    on.event<event::Heartbeat>(renewDailyTasks);
    on.event<event::Reconnected>(resendTasks);
    on.event<event::FriendAdded>(countFriends);
    on.event<event::PetGained>(countCollection);
});

} // namespace
} // namespace server
