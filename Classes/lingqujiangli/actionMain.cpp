/*
 * Switches the hub between its tabs, with one page standing at a time and built anew on each
 * switch. Tags and arrays count the tabs from 0, but pages count from 1, so tag 1 opens page 2 and
 * a page_ of 0 means that none is open yet. The badges are redrawn after a switch and whenever
 * kActivityChange is posted.
 */
#include "lingqujiangli/actionMain.h"

#include "engine/core/Notifications.h"
#include "lingqujiangli/TaskTab.h"
#include "lingqujiangli/actionLogin.h"
#include "widgets/CountBadge.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// In the order of the pages, and of their own tags from 0.
constexpr std::array kTabNames{"lingjiang_qiandao", "lingjiang_daily", "lingjiang_aim"};
// Lies outside the tab tags 0 to 2, so switch_panel() can serve the close button too.
constexpr int kCloseTag = 10;

eng::Node* makePage(rewardManager::Page page) {
    switch (page) {
    case rewardManager::SignInPage: return actionLogin::create();
    case rewardManager::DailyPage: return actionDaily::create();
    case rewardManager::TargetPage: return actionAim::create();
    }
    return nullptr;
}

} // namespace

void actionMainLayer::bind(eng::Binder& layout) {
    for (int tab = 0; tab < kPages; ++tab) {
        layout.member(kTabNames[tab], tabs_[tab]);
        layout.button(kTabNames[tab], this, &actionMainLayer::switch_panel);
    }
    layout.members("cishu_%02d", badges_);
    layout.member("colorLayer", shade_);
    layout.button("item_close", this, &actionMainLayer::switch_panel);
}

void actionMainLayer::onLoaded() {
    takeTouches(priority::kScreen);
    eng::notifications().observe(kActivityChange, this, &actionMainLayer::getMessage);
    shiftDown({this, shade_}, 0.5F);
    // page_ starts at 0, which is no page, so this first switch is not taken for a repeat.
    switchPage(rewardManager::SignInPage);
}

void actionMainLayer::switch_panel(eng::Node* sender) {
    playClick();
    if (const int tag = sender->tag(); tag == kCloseTag)
        hub().openzhuangtaiLoad();
    else if (tag >= 0 && tag < kPages)
        switchPage(static_cast<eActivityType>(tag + 1));
}

void actionMainLayer::switchPage(eActivityType page) {
    // setPage() stores the page and tells whether it differs from the last. Asking for the open
    // page thus leaves it standing, with its state.
    if (!setPage(page))
        return;
    _updateMenu(page);
    _updatePage(page);
}

void actionMainLayer::_updateMenu(eActivityType page) {
    // The open page's own tab is disabled, the others enabled.
    for (int tab = 0; tab < kPages; ++tab)
        tabs_[tab]->setEnabled(tab + 1 != page);
}

void actionMainLayer::_updatePage(eActivityType page) {
    removeChild(pageHost_);
    pageHost_ = addChild(makePage(page));
    // page_ already names the new page, so this redraw sets that tab's badge to 0 and brings back
    // the count of the one just left.
    getMessage();
}

void actionMainLayer::showNumByPage(int page, eng::Sprite* badge) const {
    // The open page counts as 0, whatever waits there.
    showCount(badge, page == page_ ? 0 : rewards().getNumByPage(page));
}

void actionMainLayer::getMessage() {
    for (int tab = 0; tab < kPages; ++tab)
        showNumByPage(tab + 1, badges_[tab]);
}
