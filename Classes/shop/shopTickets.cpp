/*
 * Lists the ticket kinds and takes a purchase from the button to the event map. buy_sure checks
 * and asks, send_guomai sends the chosen number, and a granted reply makes rec_guomai fetch the
 * list again. When that second list arrives, rec_ticketsInfo moves on to the event stages,
 * provided the level allows it. Ticket numbers start at 1 and list elements at 0.
 */
#include "shop/shopTickets.h"

#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Requests.h"
#include "rules/Kinds.h"
#include "rules/Products.h"
#include "shop/Purchase.h"
#include "widgets/CrystalShortage.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// The numbers up to Attribute::kCount come before the coin ticket, the grand tickets after it.
constexpr int kCoinTicket = Attribute::kCount + 1;
/// The pictures of the grand tickets, which follow the coin ticket, are numbered from 11.
constexpr int kGrandPictureBase = 10;

// If the coin ticket were number 6, number 3 would give ticket_03.png, and number 8 would give 10
// + 8 - 6, so ticket_12.png.
std::string ticketPicture(int number) {
    if (number == kCoinTicket)
        return "ccbResources/out_ui/ticket_coin.png";
    return formatText("ccbResources/out_ui/ticket_%02d.png",
                      number < kCoinTicket ? number : kGrandPictureBase + number - kCoinTicket);
}

// Hours are rounded up: 60 minutes give 1 hour, 61 give 2. From 1 to 59 the minutes are shown as
// they are, and at 0 or below there is no text.
std::string waitText(int minutes) {
    constexpr int kMinutesPerHour = 60;
    if (minutes >= kMinutesPerHour)
        return doChinese("ticktesHours", (minutes - 1) / kMinutesPerHour + 1);
    return minutes > 0 ? doChinese("ticktesMinutes", minutes) : std::string();
}

} // namespace

bool mayUseTickets() {
    return gameData().playerRecord.level >= gameData().configValue("openHuodongMinLevel");
}

void shopTicketsLayer::bind(eng::Binder& layout) {
    bindList(layout, "huowu_01", "huowu_02");
    goods_.bind(layout);
    layout.button("fanhui", this, &shopTicketsLayer::fanhui);
}

void shopTicketsLayer::onLoaded() {
    listen(cmd::kTicketShop, this, &shopTicketsLayer::rec_ticketsInfo);
    listen(cmd::kBuyTicket, this, &shopTicketsLayer::rec_guomai);
    showList("shangdian_03", {.rowY = 0}, {.listGrowth = 0});
    send_ticketsInfo();
}

void shopTicketsLayer::fanhui() {
    playClick();
    hub().openShop();
}

void shopTicketsLayer::buy_sure(int number) {
    playClick();
    // Held in a member because the confirmation calls send_guomai without arguments.
    selected_ = number;
    const int price = tickets_[number - 1]["money"].asInt();
    const int held = tickets_[number - 1]["count"].asInt();
    const std::string name = gameData().getTicketsName(number);
    if (!requireCrystals(price))
        return;
    if (held >= kMostTickets)
        return showNotice(doChinese("ticketsMax", name));
    showConfirm(doChinese("ticketsBuyMsg", price, name, held), eng::weakCall(this, &shopTicketsLayer::send_guomai),
                getConfigOfchinese("ticketsBuySure"));
}

void shopTicketsLayer::send_ticketsInfo() {
    sendAndWait(cmd::kTicketShop);
}

void shopTicketsLayer::rec_ticketsInfo(const Reply& reply) {
    CData::closeLoading();
    if (!wasGranted(reply))
        return;
    tickets_ = reply.data();
    // bought_ is set by a granted purchase, so the list fetched on opening leaves the player in
    // the shop.
    if (bought_ && mayUseTickets()) {
        gameData().openMode = OpenMode::EventStages;
        levelMap().send_aliveFB(true);
    }
    list()->reload();
}

void shopTicketsLayer::send_guomai() {
    sendRequest(cmd::kBuyTicket, {{"index", selected_}});
}

void shopTicketsLayer::rec_guomai(const Reply& reply) {
    if (!wasGranted(reply))
        return;
    bought_ = true;
    send_ticketsInfo();
}

int shopTicketsLayer::rowCount() {
    // Fixed, whatever the reply holds; fillRow copes with tickets that are not in it.
    return kTicketKinds;
}

void shopTicketsLayer::fillRow(Row& row, int index) {
    const int number = index + 1;
    const JsonView ticket = tickets_[index];
    // A ticket that the list has not described stays an empty row, and so cannot be bought.
    if (!ticket.isObject())
        return;
    const int minutes = ticket["time"].asInt();
    row.background("ccbResources/out_ui/exp_1.png");
    addFramedPicture(row, goods_.icon, ticketPicture(number));
    row.label(goods_.name, gameData().getTicketsName(number));
    row.label(goods_.price, doChinese("moneyUnit", ticket["money"].asInt()));
    row.label(goods_.held, doChinese("ticktesCount", ticket["count"].asInt()));
    row.label(goods_.time, waitText(minutes));
    eng::Button* buy = addBuyButton(row, goods_.buy, goods_.buyCaption, number, [this, number] { buy_sure(number); });
    // The button works once the wait is over and if the price is a number, so buy_sure never
    // starts from a ticket without a price.
    buy->setEnabled(minutes <= 0 && ticket["money"].isNumber());
}
