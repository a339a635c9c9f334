/*
 * Asks the server for the item shops' lists when the screen loads, and joins them into one list
 * with the timed offers in front. Rows and buy buttons refer to an item by its index in that list,
 * so its order must stay fixed once rows exist.
 */
#include "shop/ShopStuff.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/Products.h"
#include "rules/TimeUnits.h"
#include "zhujiemian/zhujiemian.h"

namespace {

bool isTimed(const ShopManager::shopStuffObj& item) {
    return item.time >= 1;
}

/// Rounded up to whole hours or minutes; nothing in the last minute.
std::string offerTimeText(int seconds) {
    // Taking off one second before the division keeps a full hour from being rounded up: 3600
    // seconds give 1 hour, 3601 give 2.
    if (seconds >= kSecondsPerHour)
        return doChinese("ticktesHours", (seconds - 1) / kSecondsPerHour + 1);
    return seconds > kSecondsPerMinute ? doChinese("ticktesMinutes", (seconds - 1) / kSecondsPerMinute + 1)
                                       : std::string();
}

} // namespace

void ShopStuffLayer::bind(eng::Binder& layout) {
    bindShop(layout, "huowu_01", "huowu_02");
    goods_.bind(layout);
}

void ShopStuffLayer::onLoaded() {
    listen(cmd::kItemShops, this, &ShopStuffLayer::rec_stuffInfo);
    showList("shangdian_05");
    sendAndWait(cmd::kItemShops);
}

void ShopStuffLayer::rec_stuffInfo(const Reply& reply) {
    CData::closeLoading();
    // The first list that has items stays, which keeps the indexes held by the buttons valid.
    if (!items_.empty())
        return;
    for (const ShopManager::Items& items : ShopManager::readLists(reply.data()))
        items_.insert(items_.end(), items.begin(), items.end());
    // The stable partition keeps the server's order within the timed and the untimed items.
    std::stable_partition(items_.begin(), items_.end(), isTimed);
    list()->reload();
}

void ShopStuffLayer::fillRow(Row& row, int index) {
    const Item& item = items_.at(index);
    row.background(isTimed(item) ? "ccbResources/out_ui/exp_1huang.png" : "ccbResources/out_ui/exp_1.png");
    addIcon(row, goods_.icon, item);
    row.label(goods_.name, nameOf(item));
    row.label(goods_.price, item.money);
    const std::string held = item.type == ItemType::Material ? formatText("%02d", hub().getStuffCount(item.id)) : "-";
    row.label(goods_.held, doChinese("stuffCount", held));
    row.label(goods_.time, offerTimeText(item.time));
    addBuyButton(row, goods_.buy, goods_.buyCaption, index, [this, index] { buy_sure(index, "stuffBuySure"); });
}
