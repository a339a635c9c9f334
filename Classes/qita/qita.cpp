#include "qita/qita.h"

#include "CData.h"
#include "chat/chatDataManager.h"
#include "widgets/CountBadge.h"
#include "zhujiemian/zhujiemian.h"

namespace {

struct Entry {
    const char* caption;
    void (HubNavigation::*open)();
};

/// The last one is only for accounts that may redeem codes.
constexpr std::array<Entry, 4> kEntries{{
    {"text_shezhi", &HubNavigation::openSetting},
    {"text_chengjiu", &HubNavigation::openAchievementPanel},
    {"text_gmChat", &HubNavigation::openKeFuLayer},
    {"text_duihuan", &HubNavigation::openDuihuanma},
}};
constexpr int kChatRow = 2;
constexpr eng::Vec2 kChatBadgePlace{440, 80};
/// How far the menu moves down in a window that is no taller than the design.
constexpr float kShortWindowDrop = 20;

} // namespace

void qitaLayer::bind(eng::Binder& layout) {
    bindList(layout, "qita_01", "qita_02");
    layout.member("show_name", caption_);
}

void qitaLayer::onLoaded() {
    unreadChat_ = chatDataManager::getInstance()->getUnReadMsgNum();
    const float drop = screenOffset() != 0 ? screenOffset() : kShortWindowDrop;
    templates().area->moveBy({0, -drop});
    frame().show("qita", {.drop = drop});
    // Rows are whole points wide and high, and stand at the foot of their cells.
    const eng::Node* first = templates().firstRow;
    addList({.slideIn = true,
             .pressable = true,
             .pitch = std::trunc(first->y() - templates().secondRow->y()),
             .rowWidth = std::trunc(first->width()),
             .rowY = 0});
}

int qitaLayer::rowCount() {
    return static_cast<int>(kEntries.size()) - (gameData().playerRecord.codePack ? 0 : 1);
}

void qitaLayer::fillRow(Row& row, int index) {
    row.background("ccbResources/out_ui/u_05.png");
    row.label(caption_, getConfigOfchinese(kEntries.at(index).caption));
    if (index == kChatRow)
        gmChat_cishu(row);
}

void qitaLayer::gmChat_cishu(Row& row) const {
    row.node()->addAt(countBadge(unreadChat_), kChatBadgePlace);
}

void qitaLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    playClick();
    (hub().*kEntries.at(index).open)();
}
