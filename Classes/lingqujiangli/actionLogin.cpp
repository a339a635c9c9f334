/*
 * Fills the three cards of the sign-in tab and passes taps on. The sign-in state lives in
 * rewards(): a take button asks it for the award, and its two notifications lead back to
 * getMessage(), which renews the captions, the buttons and the month's heading. The icons and the
 * other headings are set once, on loading. The remaining buttons open other screens through hub().
 */
#include "lingqujiangli/actionLogin.h"

#include "CData.h"
#include "lingqujiangli/ClaimRow.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// These must agree with the tags that the layout's nodes carry, since the handlers tell their
// senders apart by tag alone.
enum Tag : int { kFirstWeekSlot = 1, kFirstMonthSlot = 4, kLastMonthSlot = 6, kTakeWeek = 10, kTakeMonth = 11 };

std::string monthHeading() {
    return doChinese("signedMonthTip", rewards().signMonthDays());
}

} // namespace

void actionLoginLayer::bind(eng::Binder& layout) {
    layout.member("continue_days_1", week_.heading);
    layout.member("continue_days_2", month_.heading);
    layout.member("vipLevel", vip_.heading);
    layout.members("item_1_%d", week_.slots);
    layout.members("item_2_%d", month_.slots);
    layout.members("item_3_%d", vip_.slots);
    layout.member("item_take_1", takeWeek_);
    layout.member("item_take_2", takeMonth_);
    layout.member("item_take_label_1", takeWeekCaption_);
    layout.member("item_take_label_2", takeMonthCaption_);

    // recReward() serves both take buttons and goes by tags 10 and 11, not by the number in the
    // name: item_take_10 below opens the weekly details.
    layout.button("item_take_1", this, &actionLoginLayer::recReward);
    layout.button("item_take_2", this, &actionLoginLayer::recReward);
    layout.button("item_take_10", this, &actionLoginLayer::LoginDetail);
    layout.button("item_take_20", this, &actionLoginLayer::SignDetail);
    layout.button("item_take_3", this, &actionLoginLayer::LookVIPReward);
    layout.button("item_take_30", this, &actionLoginLayer::ShowVIPInfo);
    // The slots of the VIP card are not among them, so a tap on its icons does nothing here.
    for (const char* slot : {"item_1_1", "item_1_2", "item_1_3", "item_2_1", "item_2_2", "item_2_3"})
        layout.button(slot, this, &actionLoginLayer::onAwardItemClick);
}

void actionLoginLayer::onLoaded() {
    // One handler serves both notifications; the note's value, not the name, tells it what has
    // happened.
    eng::notifications().observe(kActivityWeekSign, this, &actionLoginLayer::getMessage);
    eng::notifications().observe(kActivityMonthSign, this, &actionLoginLayer::getMessage);
    _updateView();
}

void actionLoginLayer::recReward(eng::Node* sender) {
    playClick();
    if (sender->tag() == kTakeWeek)
        rewards().takeWeekAward();
    else if (sender->tag() == kTakeMonth)
        rewards().takeMonthAward();
}

void actionLoginLayer::onAwardItemClick(eng::Node* sender) {
    // Tags 1 to 3 lead to the week's popup and 4 to 6 to the month's, so a tap on tag 5 opens the
    // calendar. Other tags are ignored.
    if (const int tag = sender->tag(); tag >= kFirstWeekSlot && tag < kFirstMonthSlot)
        LoginDetail();
    else if (tag >= kFirstMonthSlot && tag <= kLastMonthSlot)
        SignDetail();
}

void actionLoginLayer::LoginDetail() {
    hub().openWeekSignAwardLayer();
}

void actionLoginLayer::SignDetail() {
    hub().openMonthSignAwardLayer();
}

void actionLoginLayer::LookVIPReward() {
    hub().openVIPReward();
}

void actionLoginLayer::ShowVIPInfo() {
    hub().openVIPPackage();
}

// Can be const because it changes the nodes that the card refers to, not the references.
void actionLoginLayer::Card::show(const std::string& text, int rewardType, int key) const {
    heading->setText(text);
    addRewardIcons(slots, rewardsOf(rewards().getAwardObj(rewardType, key)));
}

void actionLoginLayer::_updateView() {
    _updateWeekView();
    _updateMonthView();
    _updateVIPView();
    setRecMenuEnable();
}

void actionLoginLayer::_updateWeekView() {
    // The day in the heading is also the key of the reward, so text and icons speak of the same
    // day.
    week_.show(doChinese("continuous_day", rewards().signDay), RewardType::WeeklyLogin, rewards().signDay);
}

void actionLoginLayer::_updateMonthView() {
    month_.show(monthHeading(), RewardType::MonthlySignIn, rewards().signMonthDays());
}

void actionLoginLayer::_updateVIPView() {
    const int level = gameData().playerRecord.vipleval;
    // The gifts start at level 1. At level 0 the heading says 0, while the icons show the gift of
    // level 1 as a foretaste.
    vip_.show(doChinese("EveryDayVIPLevel", level), RewardType::VipDaily, std::max(level, 1));
}

// Caption and button are set from the same flag, so a button that reads as taken is also disabled.
void actionLoginLayer::setRecMenuEnable() {
    takeWeekCaption_->setText(getConfigOfchinese(rewards().isSignWeek() ? "takedAward" : "reward_rec"));
    takeMonthCaption_->setText(getConfigOfchinese(rewards().isSignMonth() ? "signedMonth" : "reward_rec"));
    takeWeek_->setEnabled(!rewards().isSignWeek());
    takeMonth_->setEnabled(!rewards().isSignMonth());
}

void actionLoginLayer::getMessage(eng::Note monthRefused) {
    // A note with a value reports a refusal: 0 for the week, anything else for the month. The
    // button is disabled and its caption left alone. Going on to setRecMenuEnable() would enable
    // it again if the flag still says untaken.
    if (monthRefused.has_value()) {
        (*monthRefused != 0 ? takeMonth_ : takeWeek_)->setEnabled(false);
        return;
    }
    // Signing in can change the number of days in this heading, so it is renewed along with the
    // buttons.
    month_.heading->setText(monthHeading());
    setRecMenuEnable();
}
