/*
 * Checks which draws and exchanges are refused and what the accepted ones use up. The clock is the
 * fixture's now, moved by hand, so the wait for the next free draw takes no real time.
 */
#include "rules/SummonPrice.h"
#include "tests/server/ServerTest.h"

namespace {

using Draws = test::ServerTest;

TEST_F(Draws, AreCheckedAndPaidFor) {
    auto& client = newPlayer();
    const auto refusal = [&](int type, int count) {
        return client.refusal(cmd::kDraw, jsonObject({{"type", type}, {"count", count}}));
    };
    const server::Character before = saved(client);
    for (const auto& [type, count] : {std::pair(3, 1), {1, 0}, {1, -10}, {2, 5}, {1, 10}, {2, 10}})
        EXPECT_NE(refusal(type, count), "accepted") << type << " x " << count;
    EXPECT_EQ(saved(client).pets.size(), before.pets.size());

    // The free one, then what the points and the crystals of a new character pay for.
    for (const int type : {2, 1, 2})
        EXPECT_EQ(refusal(type, 1), "accepted");
    // Both balances are used up at this point, so when type 2 is accepted after kFreeDrawSeconds
    // it can only be the free draw.
    for (const int type : {1, 2})
        EXPECT_NE(refusal(type, 1), "accepted");
    now += kFreeDrawSeconds;
    EXPECT_EQ(refusal(2, 1), "accepted");
}

TEST_F(Draws, TheExchangeTakesNoPetOfATeam) {
    auto& client = veteran();
    const std::size_t pets = saved(client).pets.size();
    for (const int offer : {52, 9999})
        EXPECT_EQ(client.refusal(cmd::kMiracleExchange, jsonObject({{"convertId", offer}})), server::kBadRequest);
    // Neither the offer that is refused nor the unknown one may take a pet.
    EXPECT_EQ(saved(client).pets.size(), pets);
}

} // namespace
