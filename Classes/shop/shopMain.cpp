/*
 * Shows the shops as a menu from the fixed table kEntries and opens the entry whose row is tapped.
 * The item shops' lists have to be in ShopManager first, because the limited offers among them
 * decide whether the table's first entry gets a row. setShopTypeIndex records the result in
 * firstEntry_, which fillRow and onRowTapped add to the row's index to find the entry. Buying
 * friend places is a separate course of price check, confirmation, request and notice.
 */
#include "shop/shopMain.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/Products.h"
#include "shop/ShopManager.h"
#include "shop/shopTickets.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

struct Entry {
    const char* caption;
    /// Names the row's emblem and its second line.
    const char* topic;
    // Whether onRowTapped plays the click before it calls open().
    bool clicks;
    void (*open)();
};

// Below the required level a tap opens nothing; fillRow marks the row with a lock text.
void openTicketShop() {
    if (mayUseTickets())
        hub().openShopTickets();
}

// The order is that of the rows, and the two constants below are positions in it. The limited
// entry has to stay first, because it is left out by starting one entry later.
constexpr std::array<Entry, 7> kEntries{{
    {"text_shop_limit", "limited", false, [] { hub().openshopLimit(); }},
    {"text_shop_ruchangquan", "tickets", true, openTicketShop},
    {"text_shop_money", "coins", false, [] { hub().openshopMoney(); }},
    {"text_shop_exp", "snacks", false, [] { hub().openshopExp(); }},
    {"text_shop_evolved", "materials", false, [] { hub().openshopEvolved(); }},
    {"text_shop_tiligoumai", "stamina", true, [] { hub().buyEnergy(); }},
    {"text_shop_beibaokuochong", "bag", true, [] { hub().buyPackageSize(); }},
}};
constexpr int kLimitedEntry = 0;
constexpr int kTicketsEntry = 1;
/// How far the list and the buttons move down in a window that is no taller than the design.
constexpr float kShortWindowDrop = 20;

} // namespace

void shopMainLayer::bind(eng::Binder& layout) {
    bindList(layout, "shangdian_01", "shangdian_02");
    layout.member("label_01", caption_);
    layout.member("label_02", hint_);
    layout.member("emblem", emblem_);
    layout.member("special_dec", lockBadge_);
    layout.member("label_02a", lockText_);
}

void shopMainLayer::onLoaded() {
    listen(cmd::kItemShops, this, &shopMainLayer::rec_stuffInfo);
    listen(cmd::kBuyFriendSize, this, &shopMainLayer::rec_buyFriendSize);
    showList("shangdian_01", {.pressable = true, .rowY = 0},
             {.listGrowth = 0, .listDropWhenShort = kShortWindowDrop, .buttonsDropWhenShort = kShortWindowDrop});
    send_stuffInfo();
}

void shopMainLayer::send_stuffInfo() {
    // A reply without lists stores nothing, so the next opening asks again.
    if (ShopManager::GetInstance()->getShopCount() > 0)
        setShopTypeIndex();
    else
        sendAndWait(cmd::kItemShops);
}

void shopMainLayer::rec_stuffInfo(const Reply& reply) {
    CData::closeLoading();
    int number = 0;
    // Lists are numbered from 0 in the order of the reply, and setShopTypeIndex looks one up by
    // that number.
    for (const ShopManager::Items& items : ShopManager::readLists(reply.data()))
        ShopManager::GetInstance()->setShopDataMap(number++, items);
    setShopTypeIndex();
}

void shopMainLayer::setShopTypeIndex() {
    // A list that was never stored also counts as empty, so the menu then starts with the tickets.
    const bool noOffers = ShopManager::GetInstance()->getShopDataMap(ItemType::listOf(ItemType::LimitedPet)).empty();
    firstEntry_ = noOffers ? kTicketsEntry : kLimitedEntry;
    list()->reload();
    // Needs the new cell count, so it follows the reload.
    zhujiemian::addTableViewAni(list()->table(), list()->table()->cellCount());
}

int shopMainLayer::rowCount() {
    return firstEntry_ ? static_cast<int>(kEntries.size()) - *firstEntry_ : 0;
}

void shopMainLayer::fillRow(Row& row, int index) {
    // With the limited entry left out, firstEntry_ is 1 and row 2 shows entry 3, the snacks.
    const int number = firstEntry_.value_or(0) + index;
    const Entry& entry = kEntries.at(number);
    row.background(number == kLimitedEntry ? "ccbResources/out_ui/u_05a.png" : "ccbResources/out_ui/u_05.png");
    row.sprite(emblem_, formatText("shop/menu_%s.png", entry.topic));
    row.centredLabel(caption_, getConfigOfchinese(entry.caption));
    row.label(hint_, getConfigOfchinese(formatText("shopMenu_%s", entry.topic)));
    if (number == kTicketsEntry && !mayUseTickets()) {
        row.sprite(lockBadge_, "ccbResources/out_ui/zhaohuan_shengyu.png");
        row.label(lockText_, getConfigOfchinese("ticketsMinLv"));
    }
}

void shopMainLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    const Entry& entry = kEntries.at(firstEntry_.value_or(0) + index);
    if (entry.clicks)
        playClick();
    entry.open();
}

void shopMainLayer::shangdian_shuijing() {
    playClick();
    hub().openShuijinshop();
}

void shopMainLayer::shangdian_haoyou() {
    if (gameData().playerRecord.gold < gameData().configValue("buyFriendSizeMoney"))
        hub().showBuyCrystalTip();
    else
        showConfirm(getConfigOfchinese("buy_friendSize"), eng::weakCall(this, &shopMainLayer::send_buyFriendSize));
}

void shopMainLayer::send_buyFriendSize() {
    // Kept before the request, so that the notice can set the old number beside the new one from
    // the reply.
    friendSlotsBefore_ = gameData().playerRecord.friendCount;
    sendAndWait(cmd::kBuyFriendSize);
}

void shopMainLayer::rec_buyFriendSize(const Reply& reply) {
    if (finishRequest(reply)) {
        showNotice(doChinese("msg_buyFriendSize", friendSlotsBefore_, reply["count"].asInt()), {},
                   getConfigOfchinese("title_buyFriendSize"));
    }
}
