/*
 * Lists the open friend requests and passes the chosen answer to the confirmation popup. Nothing
 * is sent from here: the popup sends the answer, and on a good reply shejiaoManager drops the
 * request and opens the request list again.
 */
#include "haoyou/haoyou_qingqiu.h"

#include "CData.h"
#include "haoyou/shejiaoManager.h"
#include "haoyou/shejiao_main.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// Shown as the capacity beside the count; the list itself is not cut to it.
constexpr int kMostRequests = 99;
/// How far the list moves down in a window that is no taller than the design.
constexpr float kShortWindowDrop = 35;

} // namespace

void haoyou_qingqiuLayer::bind(eng::Binder& layout) {
    bindList(layout, "bg01", "bg02");
    playerRow_.bind(layout, "micon");
    answers_.bind(layout);
    layout.member("count", count_);
    layout.member("label_maxCount", capacity_);
    layout.member("emptyNote", emptyNote_);
    layout.button("fanhui", this, backToSocialHub);
}

void haoyou_qingqiuLayer::onLoaded() {
    requests_ = shejiaoManager::getShejiaoData()->requestList();
    count_->setNumber(rowCount());
    capacity_->setNumber(kMostRequests);
    emptyNote_->setVisible(requests_.empty());
    showList("shejiao_qingqiu", {.slideIn = true, .wholeGap = true},
             {.listGrowth = 0, .buttonsDrop = 0.5F, .listDropWhenShort = kShortWindowDrop});
}

void haoyou_qingqiuLayer::fillRow(Row& row, int index) {
    playerRow_.fill(row, *requests_.at(index));
    // Both handlers keep the row's index, which stays right because requests_ is filled only once,
    // on loading.
    const auto accept = [this, index] { jieshou(index); };
    answers_.add(row, accept, [this, index] { jujue(index); });
}

void haoyou_qingqiuLayer::jieshou(int index) {
    playClick();
    confirm(index, OpenMode::FriendAccept);
}

void haoyou_qingqiuLayer::jujue(int index) {
    playCancel();
    confirm(index, OpenMode::FriendRefuse);
}

// The popup reads the selected player and the mode while it loads, so both are set before it
// opens.
void haoyou_qingqiuLayer::confirm(int index, OpenMode action) {
    shejiaoManager::getShejiaoData()->setSelectFriendData(requests_.at(index));
    gameData().openMode = action;
    hub().openShejiaoTishi();
}
