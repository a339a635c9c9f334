/*
 * Checks that festival rewards are paid once, for the right period and only to those who qualify.
 * Each test moves the fixture's now by hand to cross a day, a week or an opening time. The
 * refusals tell two cases apart: kBadRequest where there is no claim to make, kAlreadyClaimed
 * where it was used or its wait is not over.
 */
#include "tests/server/ServerTest.h"

namespace {

using FestivalStalls = test::ServerTest;
using server::kAlreadyClaimed;
using server::kBadRequest;

Json::Value tier(int index) {
    return jsonObject({{"index", index}});
}

TEST_F(FestivalStalls, TiersPayOnceAndStartAfreshWithTheirDayOrWeek) {
    auto& client = veteran();
    for (const int claim : {cmd::kClaimCumulativeRecharge, cmd::kClaimDailyRecharge, cmd::kClaimDailyPay}) {
        for (const int index : {-1, 2, 5})
            EXPECT_EQ(client.refusal(claim, tier(index)), kBadRequest);
        EXPECT_EQ(client.refusal(claim, tier(0)), "accepted");
        EXPECT_EQ(client.refusal(claim, tier(0)), kAlreadyClaimed);
    }

    // The new day clears the daily payment, so the claim is refused as not earned instead of
    // already claimed, until a purchase is made. The cumulative tier still counts as claimed.
    now += kSecondsPerDay;
    EXPECT_EQ(client.refusal(cmd::kClaimDailyPay, tier(0)), kBadRequest);
    client.call(cmd::kBuyPackageSize);
    EXPECT_EQ(client.refusal(cmd::kClaimDailyPay, tier(0)), "accepted");
    EXPECT_EQ(client.refusal(cmd::kClaimCumulativeRecharge, tier(0)), kAlreadyClaimed);

    now += 7 * kSecondsPerDay;
    server->creditPurchase(client.characterId, 1);
    // Just the 60 of this purchase: what was recharged in the earlier week is no longer counted,
    // and tier 0 can be claimed again.
    EXPECT_EQ(client.call(cmd::kCumulativeRechargeInfo)["data"]["rechargeGold"].asInt(), 60);
    EXPECT_EQ(client.refusal(cmd::kClaimCumulativeRecharge, tier(0)), "accepted");
}

TEST_F(FestivalStalls, TheRankRewardNeedsItsTimeAndARank) {
    auto& spender = veteran();
    auto& saver = newPlayer();
    EXPECT_EQ(spender.refusal(cmd::kClaimCostRankReward), kBadRequest);
    // Jumps to the time that the server itself announces. The saver is still refused then, for
    // want of a rank, and the spender is paid.
    now = spender.call(cmd::kCostRankRewardInfo)["data"]["recTime"].asInt64();
    EXPECT_EQ(saver.refusal(cmd::kClaimCostRankReward), kBadRequest);
    EXPECT_EQ(spender.refusal(cmd::kClaimCostRankReward), "accepted");
    EXPECT_EQ(spender.refusal(cmd::kClaimCostRankReward), kAlreadyClaimed);
}

TEST_F(FestivalStalls, AFreeDrawWaitsForItsGapAndThePetComesFirst) {
    auto& client = veteran();
    const Json::Value free = jsonObject({{"drawType", 1}});
    const int petId = client.call(cmd::kSummonEventDraw, free)["petId"].asInt();
    EXPECT_EQ(client.pushed(cmd::kPetsChanged)["change"][0]["chaid"].asInt(), petId);
    // One second short of a full day is refused, and exactly a day is accepted.
    now += kSecondsPerDay - 1;
    EXPECT_EQ(client.refusal(cmd::kSummonEventDraw, free), kAlreadyClaimed);
    EXPECT_EQ(client.refusal(cmd::kSummonEventDraw, jsonObject({{"drawType", 2}})), kBadRequest);
    ++now;
    EXPECT_EQ(client.refusal(cmd::kSummonEventDraw, free), "accepted");
    // Both draws that went through were free, so the crystals are untouched.
    EXPECT_EQ(saved(client).crystals, 3000);
    EXPECT_EQ(client.call(cmd::kSummonEventInfo)["data"]["points"].asInt(), 110);
}

TEST_F(FestivalStalls, AnEggNeedsAHammerOrAPurchaseAndTheCatItsPrice) {
    auto& client = veteran();
    const auto smash = [&](int egg, bool buy) {
        return client.refusal(cmd::kSmashEgg, jsonObject({{"eggType", egg}, {"isBuy", buy}}));
    };
    EXPECT_EQ(smash(0, true), kBadRequest);
    EXPECT_EQ(smash(4, true), kBadRequest);
    EXPECT_EQ(smash(2, false), "accepted");
    // The single hammer for egg 2 is used up, so from here on it takes a purchase.
    EXPECT_EQ(smash(2, false), kBadRequest);
    // 19 crystals are too few for the egg and for the cat alike.
    edit(client, [](server::Player& player) { player.crystals = 19; });
    EXPECT_EQ(smash(2, true), "server_lackCrystals");
    EXPECT_EQ(client.refusal(cmd::kFortuneCatPlay), "server_lackCrystals");
    now += kSecondsPerDay;
    // The entry for egg 2 is back at 1 after the day has passed.
    EXPECT_THAT(client.call(cmd::kEggInfo)["data"]["countList"].asInts(), ::testing::ElementsAre(0, 1, 3));
}

} // namespace
