/*
 * The base class does the work of both task tabs; a subclass adds a layout, the TaskList to show
 * and the notification that tells of its changes.
 */
#pragma once

#include "lingqujiangli/ClaimRow.h"
#include "widgets/ListScreen.h"

/// A tab of the activity hub that lists one family of tasks, the claimable ones first.
class TaskTab : public ListScreen {
public:
    void bind(eng::Binder& layout) override;
    void onLoaded() override;

protected:
    // The notification is kept as a bare pointer, so its text must outlive the tab.
    TaskTab(TaskList& tasks, const char* notification) : tasks_(&tasks), notification_(notification) {}

private:
    int rowCount() override;
    void fillRow(Row& row, int index) override;
    void reward_rec(eng::Node* sender);
    void getMessage();

    // The list itself, not a copy: sorting it here also changes what at() gives to other users.
    eng::Ref<TaskList> tasks_;
    const char* notification_;
    ClaimRow claimRow_;
    // Measured for the list's row height and width.
    eng::Ref<eng::Node> cell_;
    eng::Ref<eng::Label> progress_;
};

class actionDailyLayer : public TaskTab {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_001.ccbi", "jiangli_001"};
    actionDailyLayer() : TaskTab(rewards().dailyTasks(), kActivityDailyTask) {}
};
using actionDailyLoader = eng::LoaderOf<actionDailyLayer>;
using actionDaily = ScreenHost<actionDailyLayer>;

class actionAimLayer : public TaskTab {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/jiangli_005.ccbi", "jiangli_005"};
    actionAimLayer() : TaskTab(rewards().targetTasks(), kActivityAimTask) {}
};
using actionAimLoader = eng::LoaderOf<actionAimLayer>;
using actionAim = ScreenHost<actionAimLayer>;
