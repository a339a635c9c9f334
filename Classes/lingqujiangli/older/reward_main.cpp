/*
 * Shows one reward panel at a time under five tabs. bind ties the tab buttons to switch_panel,
 * which passes the sender's tag to changePanel; that drops the old panel, builds the new one and,
 * for some tabs, counts a badge afresh. The badge numbers come from rewards(), and onLoaded fills
 * all four before it opens the weekly panel.
 */
#include "lingqujiangli/older/reward_main.h"

#include "lingqujiangli/older/GoalPanels.h"
#include "lingqujiangli/older/SignInPanels.h"
#include "lingqujiangli/older/google.h"
#include "widgets/CountBadge.h"

namespace {

// In the order of the Tab values, since bind uses one index for both the name and the slot:
// Monthly is 2, so its button is "lingjiang_yuefen".
constexpr std::array kTabNames{"lingjiang_qiandao", "lingjiang_shengji", "lingjiang_yuefen", "lingjiang_leiji",
                               "google"};

eng::Node* makePanel(int tab) {
    switch (tab) {
    case reward_mainLayer::Weekly: return reward_sign::create();
    case reward_mainLayer::Levels: return reward_lvUp::create();
    case reward_mainLayer::Monthly: return reward_month::create();
    case reward_mainLayer::LoginDays: return reward_totalLogin::create();
    case reward_mainLayer::GameServices: return google::create();
    default: return nullptr;
    }
}

} // namespace

void reward_mainLayer::bind(eng::Binder& layout) {
    CBaseViewArr::bind(layout);
    frame_.bind(layout);
    for (int tab = 0; tab < TabCount; ++tab) {
        layout.member(kTabNames[tab], tabs_[tab]);
        layout.button(kTabNames[tab], this, &reward_mainLayer::switch_panel);
    }
    layout.members("cishu_%02d", badges_);
    layout.member("node_tableTitle", tabBar_);
}

void reward_mainLayer::onLoaded() {
    rewards().olderHub = this;
    showRewardCountByDayLogin();
    showRewardCountByLevel();
    showRewardCountByMonthLogin();
    showRewardCountByLogin();
    changePanel(Weekly);
    frame_.show(nullptr);
    tabBar_->setZ(kAboveListZ);
}

void reward_mainLayer::switch_panel(eng::Node* sender) {
    playClick();
    // The tag goes in as the tab number, so the tags in the layout have to match Tab.
    changePanel(sender->tag());
}

void reward_mainLayer::changePanel(int tab) {
    removeChild(panel_);
    // The open tab's button is disabled, so a tap cannot rebuild the panel that is already
    // showing.
    for (int other = 0; other < TabCount; ++other)
        tabs_[other]->setEnabled(other != tab);
    panel_ = addChild(makePanel(tab));
    if (tab == Levels)
        showRewardCountByLevel();
    else if (tab == Monthly)
        showRewardCountByLogin();
}

void reward_mainLayer::showRewardCountByDayLogin() {
    showCount(badges_[Weekly], rewards().getRewardsCountByDayLogin());
}

void reward_mainLayer::showRewardCountByLevel() {
    showCount(badges_[Levels], rewards().getRewardsCountByLeve());
}

void reward_mainLayer::showRewardCountByMonthLogin() {
    showCount(badges_[Monthly], rewards().getRewardsCountByMonthLogin());
}

void reward_mainLayer::showRewardCountByLogin() {
    showCount(badges_[LoginDays], rewards().getRewardsCountByLogin());
}
