/*
 * Buys from the item shops, the ticket shop and the monthly card, and checks prices, limits and
 * waiting times. Offers are read from the server's own lists and then bought by type and number.
 * Waiting is done by adding to `now`, so minutes and days pass without delay.
 */
#include "tests/server/ServerTest.h"

namespace {

using ShopCounter = test::ServerTest;

Json::Value item(int type, int id) {
    return jsonObject({{"type", type}, {"id", id}});
}

TEST_F(ShopCounter, SellsAllThatItLists) {
    auto& client = veteran();
    edit(client, [](server::Player& player) { player.crystals = 100'000; });
    int type = 0;
    int spent = 0;
    // The lists carry no type of their own: the position, counted from 1, is what a purchase must
    // name.
    for (const JsonView list : client.call(cmd::kItemShops)["data"]) {
        ++type;
        for (const JsonView offer : list) {
            EXPECT_EQ(client.refusal(cmd::kBuyItem, item(type, offer["id"].asInt())), "accepted");
            spent += offer["money"].asInt();
        }
    }
    EXPECT_EQ(type, 4);
    // The price listed must be the price taken, added up over all offers.
    EXPECT_EQ(saved(client).crystals, 100'000 - spent);
    EXPECT_EQ(client.refusal(cmd::kBuyItem, item(1, 999'999)), server::kBadRequest);
    // Offer 57 belongs to type 4, so its number alone is not enough. Under type 4 it was bought in
    // the loop above, and it can be bought again the next day.
    EXPECT_EQ(client.refusal(cmd::kBuyItem, item(2, 57)), server::kBadRequest);
    EXPECT_EQ(client.refusal(cmd::kBuyItem, item(4, 57)), "server_offerTaken");
    now += kSecondsPerDay;
    EXPECT_EQ(client.refusal(cmd::kBuyItem, item(4, 57)), "accepted");
}

TEST_F(ShopCounter, ATicketHasItsWaitAndItsLimit) {
    auto& client = veteran();
    const auto buy = [&](int number) { return client.refusal(cmd::kBuyTicket, jsonObject({{"index", number}})); };
    EXPECT_EQ(client.call(cmd::kTicketShop)["data"].size(), 11);
    EXPECT_EQ(buy(0), server::kBadRequest);
    EXPECT_EQ(buy(12), server::kBadRequest);
    EXPECT_EQ(buy(6), "accepted");
    // 2641 seconds of a wait of 45 minutes, or 2700. The 59 seconds left are told as 1 minute,
    // rounded up, so that a ticket never shows 0 while it still has to wait.
    now += 44 * 60 + 1;
    EXPECT_EQ(client.call(cmd::kTicketShop)["data"][5]["time"].asInt(), 1);
    EXPECT_EQ(buy(6), "server_ticketNotYet");
    now += 59;
    EXPECT_EQ(buy(6), "accepted");

    edit(client, [](server::Player& player) {
        // Ticket 1 is at its limit, and 14 crystals are too few for ticket 2; crystals are set low
        // only now, after the purchases above.
        player.tickets[1] = 99;
        player.crystals = 14;
    });
    EXPECT_EQ(buy(1), "server_ticketsAtLimit");
    EXPECT_EQ(buy(2), "server_lackCrystals");
}

TEST_F(ShopCounter, TheMonthlyCardPaysOnThirtyDays) {
    auto& client = veteran();
    EXPECT_EQ(client.refusal(cmd::kClaimMonthCard), "server_noMonthCard");
    server->creditPurchase(client.characterId, 10);
    // 30 claims, counting down to 0. The second request of each day must bring nothing.
    for (int left = 29; left >= 0; --left) {
        EXPECT_EQ(client.call(cmd::kClaimMonthCard)["canRewardCount"].asInt(), left);
        EXPECT_NE(client.refusal(cmd::kClaimMonthCard), "accepted");
        now += kSecondsPerDay;
    }
    EXPECT_FALSE(client.call(cmd::kMonthCardInfo)["rewardTime"].asBool());
    // The last term is the card's: 30 days of 30 crystals, 900 in all.
    EXPECT_EQ(saved(client).crystals, 3000 + 300 + 30 * 30);
}

} // namespace
