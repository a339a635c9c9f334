// What crystals buy in the item shops and the ticket shop: the tables shop_items and shop_tickets.

#include "rules/Products.h"
#include "rules/TimeUnits.h"
#include "server/game/Feature.h"

namespace server {
namespace {

// Remembers just what limits a later purchase. Items other than limited pets leave no trace here.
struct ShopVisits {
    static constexpr const char* kSection = "shops";
    std::map<int, int> offerDays;     ///< the day on which each limited pet was last bought
    std::map<int, Time> ticketsReady; ///< when each kind of ticket is on sale again
    STORED_FIELDS(offerDays, ticketsReady)
};

// Sorts the rows of one table into a list per tab of the shop. Only limited pets carry a time, the
// seconds until the next day begins, when they can be bought again.
Json::Value listItems(Player& me, const JsonView&) {
    const Time untilTomorrow = me.world.startOfDay(me.world.today() + 1) - me.world.now();
    std::vector<Json::Value> lists(ItemType::LimitedPet, jsonArray());
    for (const JsonView& row : me.tables.tableRows("shop_items")) {
        const int type = row["type"].asInt();
        // The access is checked, so a row whose type leads to no list throws instead of writing
        // past the end.
        lists.at(ItemType::listOf(type))
            .append(jsonObject({{"id", row["id"].asInt()},
                                {"money", row["money"].asInt()},
                                {"time", type == ItemType::LimitedPet ? untilTomorrow : 0}}));
    }
    return ok({{"data", jsonArray(lists)}});
}

// The meaning of the id depends on the type. For coins it is the amount, so id 5000 gives 5000
// coins; for a material it names the kind, of which one piece is given; for all other types it is
// a pet.
Reward goodsOf(int type, int id) {
    switch (type) {
    case ItemType::Coins: return {.coins = id};
    case ItemType::Material: return {.materials = {{id, 1}}};
    default: return {.pets = {id}};
    }
}

// The request only names the item. It must match a table row in both type and id, and the price is
// taken from that row.
Json::Value buyItem(Player& me, const JsonView& request) {
    const int type = request["type"].asInt();
    const int id = request["id"].asInt();
    const auto& rows = me.tables.tableRows("shop_items");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const JsonView& item) {
        return item["type"].asInt() == type && item["id"].asInt() == id;
    });
    require(row != rows.end());
    if (type == ItemType::LimitedPet) {
        const int today = me.world.today();
        // Stores today as the day of purchase and compares the day before it, so the same limited
        // pet is sold once a day, while a different one can still be bought.
        require(std::exchange(me.section<ShopVisits>().offerDays[id], today) != today, "server_offerTaken");
    }
    const Reward goods = goodsOf(type, id);
    // Only pets need room in the bag, so coins and materials can be bought when it is full. This
    // is checked before the crystals are spent.
    if (!goods.pets.empty())
        me.requireBagRoom();
    me.spendCrystals((*row)["money"].asInt());
    me.grant(goods);
    return ok();
}

// A kind of ticket that has no entry counts as zero. Looking it up with find adds no entry.
int ticketsHeld(const Player& me, int number) {
    const auto found = me.tickets.find(number);
    return found == me.tickets.end() ? 0 : found->second;
}

/// Whole minutes, rounded up.
Time minutesUntilOnSale(Player& me, int number) {
    const auto& ready = me.section<ShopVisits>().ticketsReady;
    // A kind never bought is on sale at once. Otherwise 61 seconds left give (61 + 59) / 60 = 2
    // minutes, 1 second gives 1, and exactly 0 gives 0. The maximum keeps a time long past from
    // turning negative.
    const auto found = ready.find(number);
    return found == ready.end()
               ? 0
               : std::max<Time>(found->second - me.world.now() + kSecondsPerMinute - 1, 0) / kSecondsPerMinute;
}

Json::Value listTickets(Player& me, const JsonView&) {
    Json::Value tickets = jsonArray();
    int number = 0;
    for (const JsonView& row : me.tables.tableRows("shop_tickets")) {
        // Tickets are numbered by their row, from 1. buyTicket expects the same number, so the
        // order of the rows must stay as it is: stored waiting times and held tickets refer to it.
        ++number;
        tickets.append(jsonObject({{"money", row["money"].asInt()},
                                   {"count", ticketsHeld(me, number)},
                                   {"time", minutesUntilOnSale(me, number)}}));
    }
    return ok({{"data", tickets}});
}

Json::Value buyTicket(Player& me, const JsonView& request) {
    const int number = request["index"].asInt();
    const auto& rows = me.tables.tableRows("shop_tickets");
    require(number >= 1 && number <= std::ssize(rows));
    // As the minutes are rounded up, a ticket with a single second left is still refused, in line
    // with what the list shows.
    require(minutesUntilOnSale(me, number) == 0, "server_ticketNotYet");
    require(ticketsHeld(me, number) < kMostTickets, "server_ticketsAtLimit");
    // The number counts from 1 and the rows from 0; the range check above keeps this within the
    // table.
    const JsonView& row = rows[number - 1];
    me.spendCrystals(row["money"].asInt());
    me.grant({.tickets = {{number, 1}}});
    // The wait starts at the purchase and is kept per kind, so buying one ticket does not delay
    // another.
    me.section<ShopVisits>().ticketsReady[number] = me.world.now() + row["minutes"].asInt() * kSecondsPerMinute;
    return ok();
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kItemShops, listItems);
    on.command(cmd::kBuyItem, buyItem);
    on.command(cmd::kTicketShop, listTickets);
    on.command(cmd::kBuyTicket, buyTicket);
});

} // namespace
} // namespace server
