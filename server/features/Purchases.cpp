// Lists and pays out what the host's store sells.

#include "server/features/Purchases.h"

#include "server/game/Feature.h"

namespace server {
namespace {

constexpr int kMonthCardCrystals = 300;
constexpr int kMonthCardClaims = 30;
const Reward kSuperBuyBundle = {.coins = 50'000, .crystals = 300, .pets = {200}};

/// Returns the crystals that count towards the VIP level.
int payOut(Player& me, int product) {
    auto& bought = me.section<Purchases>();
    // Both product numbers stand for the same card. Claims add up: a card bought with 10 claims
    // left makes 40. The crystals granted here come on top of those of the daily claims.
    if (product == kMonthCardProduct || product == kMonthCardShopProduct) {
        ++bought.monthCards;
        bought.monthCardClaimsLeft += kMonthCardClaims;
        me.grant({.crystals = kMonthCardCrystals});
        return kMonthCardCrystals;
    }
    if (product == kSuperBuyProduct) {
        // Sold once per player: the count is raised before the comparison, so only the first
        // purchase sees 1.
        require(++bought.superBuys == 1);
        me.grant(kSuperBuyBundle);
        return kSuperBuyBundle.crystals;
    }
    // Keeps the index product - 1 within the array, and rejects any product number that no branch
    // above has handled.
    require(product >= 1 && product <= std::ssize(kCrystalPackages));
    const int crystals = kCrystalPackages[product - 1].crystals;
    // The first package of any size pays double, but the bonus does not count towards the VIP
    // level. Product 2 bought first grants 600 crystals and returns 300.
    const bool isFirst = ++bought.packages == 1;
    me.grant({.crystals = isFirst ? 2 * crystals : crystals});
    return crystals;
}

// The total is raised before the event is emitted, because the listener that announces recharges
// subtracts the crystals again to find the earlier total.
void creditProduct(Player& me, const event::ProductBought& purchase) {
    const int crystals = payOut(me, purchase.product);
    me.recharged += crystals;
    me.emit(event::Recharged{purchase.product, crystals});
}

/// The local store credits at once and issues no receipts, so any receipt is someone else's.
Json::Value redeemReceipt(Player&, const JsonView&) {
    return failure("server_receiptUnknown");
}

Json::Value listPackages(Player&, const JsonView&) {
    const auto entry = [](const CrystalPackage& package) {
        return jsonObject({{"coin", package.crystals}, {"money", package.price}, {"rmbMoney", package.priceInYuan}});
    };
    return ok({{"data", jsonArray(kCrystalPackages, entry)}});
}

Json::Value monthCardInfo(Player& me, const JsonView&) {
    const auto& bought = me.section<Purchases>();
    // The second value tells whether a claim is possible right now: claims are left and the latest
    // was not made today.
    return ok({{"canRewardCount", bought.monthCardClaimsLeft},
               {"rewardTime", bought.monthCardClaimsLeft > 0 && bought.monthCardClaimDay != me.world.today()}});
}

// Pays one claim a day. Days without a claim do not lower the number left, so a card lasts for 30
// claims rather than 30 days.
Json::Value claimMonthCard(Player& me, const JsonView&) {
    auto& bought = me.section<Purchases>();
    require(bought.monthCardClaimsLeft > 0, "server_noMonthCard");
    // Stores today and compares the day that was stored before. The check for remaining claims
    // comes first, so a player without a card does not get the day marked.
    require(std::exchange(bought.monthCardClaimDay, me.world.today()) != me.world.today(), kAlreadyClaimed);
    const int crystals = me.tables.configValue("VIPMonthRewardMoney");
    me.grant({.crystals = crystals});
    // Decremented before it is put into the reply, so the client sees what is left after this
    // claim.
    return ok({{"canRewardCount", --bought.monthCardClaimsLeft}, {"gold", crystals}});
}

// The first two fields just tell whether something was ever bought; the last two are numbers.
void describe(Player& me, const event::DescribePlayer& record) {
    const auto& bought = me.section<Purchases>();
    record.data["firstRecharge"] = bought.packages > 0;
    record.data["isBuyVIP"] = bought.monthCards > 0;
    record.data["vipMonthDay"] = bought.monthCardClaimsLeft;
    record.data["superBuy"] = bought.superBuys;
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kCrystalShop, listPackages);
    on.command(cmd::kMonthCardInfo, monthCardInfo);
    on.command(cmd::kClaimMonthCard, claimMonthCard);
    on.command(cmd::kReceipt, redeemReceipt);
    on.event<event::ProductBought>(creditProduct);
    on.event<event::DescribePlayer>(describe);
});

} // namespace
} // namespace server
