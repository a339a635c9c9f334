/*
 * Runs the weekly and the monthly sign-in popups. A press asks rewards() to claim, the outcome
 * comes back as a notification, and getMessage receives it. Closing either popup has the hub open
 * its activity screen.
 */
#include "lingqujiangli/SignInPopups.h"

#include "TextLookup.h"
#include "engine/core/Notifications.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kWeekRowWidth = 480;
constexpr float kWeekRowPitch = 125;

void removeMyself(eng::Layer* popup) {
    closeScreen(popup);
    hub().openActivity();
}

void bindCloseButton(eng::Binder& layout, eng::Layer* popup) {
    const auto onCloseBtnClick = [popup] {
        playClick();
        // Removal waits for the scheduler, so the popup and its button are not destroyed while the
        // button's handler is still running.
        popup->scheduleOnce("close", 0, [popup] { removeMyself(popup); });
    };
    layout.button("btn_close", popup, onCloseBtnClick);
}

} // namespace

void weekSignAwardLayer::bind(eng::Binder& layout) {
    bindList(layout, "cell_bkg", nullptr, "tableview_visibleRect");
    claimRow_.bind(layout, ClaimRow::cellMembers("cell_progress"), this, &weekSignAwardLayer::reward_rec);
    layout.member("colorLayer", shade_);
    bindCloseButton(layout, this);
}

void weekSignAwardLayer::onLoaded() {
    eng::notifications().observe(kActivityWeekSign, this, &weekSignAwardLayer::getMessage);
    shiftDown({this, shade_}, 0.5F);
    // The reset comes before the list is shown, because showing it reads the awards through
    // rowCount and fillRow.
    rewards().resetWeekSignAwardInfo();
    showPopupList({.spacers = 0, .pitch = kWeekRowPitch, .rowWidth = kWeekRowWidth});
}

int weekSignAwardLayer::rowCount() {
    return rewards().weekSignAwardCount();
}

void weekSignAwardLayer::fillRow(Row& row, int index) {
    const rewardDataObj* award = rewards().getWeekSignAwardObjByIndex(index);
    // result holds the day of this award; it picks the title, both claim states and the button's
    // tag. index must stay below rowCount.
    const int day = award->result;
    claimRow_.fill(row, {.title = doChinese("continuous_day", day),
                         .rewards = rewardsOf(award),
                         .earned = rewards().isCanTakeDay(day),
                         .taken = rewards().isTakedDay(day),
                         .key = day,
                         .strip = kCornerCurrencies});
}

void weekSignAwardLayer::reward_rec() {
    playClick();
    rewards().takeWeekAward();
}

void monthSignAwardLayer::bind(eng::Binder& layout) {
    calendar_.bind(layout);
    layout.member("lingqu", sign_);
    layout.member("colorLayer", shade_);
    layout.button("lingqu", this, &monthSignAwardLayer::onSignBtnClick);
    bindCloseButton(layout, this);
}

void monthSignAwardLayer::onLoaded() {
    takeTouches(priority::kScreen);
    eng::notifications().observe(kActivityMonthSign, this, &monthSignAwardLayer::getMessage);
    shiftDown({this, shade_}, 0.5F);
    // No notification has come yet, so the first drawing is started by hand.
    getMessage();
}

void monthSignAwardLayer::onSignBtnClick() {
    playClick();
    rewards().takeMonthAward();
}

void monthSignAwardLayer::_updateAwardInfo() {
    calendar_.show(rewards().signMonthDays());
}

void monthSignAwardLayer::_updateSignBtn() {
    sign_->setEnabled(!rewards().isSignMonth());
}

// A claim can change both the days and the button, so they are refreshed together.
void monthSignAwardLayer::getMessage() {
    _updateAwardInfo();
    _updateSignBtn();
}
