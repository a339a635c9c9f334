/*
 * Shows a TaskList as a scrolling list with a claim button per row. A row's index is a place in
 * the TaskList's sorted order, so the list is sorted before it is first built and again before
 * each reload. A tap hands the task's id to the TaskList, and the screen changes when the
 * notification comes back.
 */
#include "lingqujiangli/TaskTab.h"

#include "base/Format.h"
#include "engine/core/Notifications.h"

namespace {

RewardList rewardsOf(const TaskRow& task) {
    return RewardList()
        .currencies(task.power, task.gold, task.dia, task.friendPoints)
        .pet(task.pet)
        .material(task.material, task.materialnum)
        .ticket(task.ticket);
}

} // namespace

void TaskTab::bind(eng::Binder& layout) {
    bindList(layout, "cell_bkg", nullptr, "tableview_visibleRect");
    layout.member("cell_item_node", cell_);
    layout.member("cell_progress", progress_);
    claimRow_.bind(layout, ClaimRow::cellMembers("cell_title"), this, &TaskTab::reward_rec);
}

void TaskTab::onLoaded() {
    eng::notifications().observe(notification_, this, &TaskTab::getMessage);
    // Must come before addList(): rowCount() stops at the first task without a row, which is right
    // once those are last.
    tasks_->sort();
    addList({.spacers = 0, .pitch = cell_->height(), .rowWidth = cell_->width()});
}

int TaskTab::rowCount() {
    // The tasks that the table lacks are sorted last, and left out.
    int count = 0;
    // at() gives null past the end, which also stops the loop. Of 8 tasks, 2 of them without a
    // row, 6 are counted.
    while (tasks_->at(count) && tasks_->at(count)->row)
        ++count;
    return count;
}

void TaskTab::fillRow(Row& row, int index) {
    // Neither the record nor its row is tested for null, because rowCount() has counted just the
    // places that have both.
    const TaskProgress& task = *tasks_->at(index);
    claimRow_.fill(row, {.title = task.row->des,
                         .rewards = rewardsOf(*task.row),
                         .earned = task.isFinish(),
                         .taken = task.canRecReward,
                         .key = task.row->id,
                         .background = "ccbResources/out_ui/huodong_item.png",
                         .strip = kCornerCurrencies});
    row.label(progress_, formatText("%d/%d", task.tagCount, task.row->data));
}

void TaskTab::reward_rec(eng::Node* sender) {
    playClick();
    tasks_->claim(sender->tag());
}

void TaskTab::getMessage() {
    tasks_->sort();
    list()->reload();
}
