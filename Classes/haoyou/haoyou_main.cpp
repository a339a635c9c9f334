/*
 * Lists the friends in the chosen order, from a copy of the list that shejiaoManager sorts. Row
 * indices refer to that copy, so a new order means taking it again before the rows are reloaded. A
 * tap stores the friend as the selected one and opens the actions screen, which reads the
 * selection back.
 */
#include "haoyou/haoyou_main.h"

#include "CData.h"
#include "haoyou/friendSort.h"
#include "haoyou/shejiaoManager.h"
#include "haoyou/shejiao_main.h"
#include "widgets/TimeText.h"
#include "zhujiemian/zhujiemian.h"

void haoyou_mainLayer::bind(eng::Binder& layout) {
    bindList(layout, "bg01", "bg02");
    playerRow_.bind(layout, "micon01");
    layout.member("label_day", age_);
    layout.member("label_dayStr", ageCaption_);
    layout.member("count", count_);
    layout.member("label_maxCount", capacity_);
    layout.button("fanhui", this, backToSocialHub);
    layout.button("haoyou_paixu", this, &haoyou_mainLayer::haoyou_paixu);
}

void haoyou_mainLayer::onLoaded() {
    hub().shejiao_cishu();
    takeFriends();
    capacity_->setNumber(gameData().playerRecord.friendCount);
    showList("shejiao_haoyou", {.slideIn = true, .pressable = true, .wholeGap = true, .strictSlop = true});
}

void haoyou_mainLayer::takeFriends() {
    friends_ = shejiaoManager::getShejiaoData()->getFriendVect();
    count_->setNumber(rowCount());
}

void haoyou_mainLayer::fillRow(Row& row, int index) {
    const haoyou_data& player = *friends_.at(index);
    playerRow_.fill(row, player);
    row.copy(ageCaption_);
    // A time of 0 gets the caption but no age beside it.
    if (player.time != 0)
        row.label(age_, friendAgeText(player.time));
}

void haoyou_mainLayer::onFingerMoved() {
    held_ = false;
}

void haoyou_mainLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    if (held_)
        return;
    playClick();
    // The actions screen reads the selection while it loads, so this comes first.
    shejiaoManager::getShejiaoData()->setSelectFriendData(friends_.at(index));
    hub().openHaoyouCaozuo();
}

bool haoyou_mainLayer::onRowHeld(int index, eng::Vec2 point) {
    // Set before it is known whether the point lies on the icon: a long rest elsewhere on the row
    // suppresses the tap as well.
    held_ = true;
    return playerRow_.openPetAt(point, *friends_.at(index));
}

void haoyou_mainLayer::haoyou_paixu() {
    playClick();
    ::friendSort::show(eng::weakCall(this, &haoyou_mainLayer::friendSort));
}

void haoyou_mainLayer::friendSort() {
    takeFriends();
    list()->reload();
}
