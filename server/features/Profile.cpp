// The player's record, and what crystals buy for the player.

#include "server/game/Feature.h"

namespace server {
namespace {

constexpr int kBagSlotsPerPurchase = 5;
constexpr int kMaxBagSize = 400;
constexpr int kFriendSlotsPerPurchase = 5;
constexpr int kMaxFriends = 100;

Json::Value playerInfo(Player& me, const JsonView&) {
    return playerInfoMessage(me);
}

// Refuses when stamina is full, before any crystals are spent. The grant is the whole maximum and
// not just the missing part, so what the player had left does not lower it.
Json::Value buyStamina(Player& me, const JsonView&) {
    require(me.stamina < me.maxStamina(), "server_staminaFull");
    me.spendCrystals(me.tables.configValue("buyEnergyMoney"));
    me.grant({.stamina = me.maxStamina()});
    me.emit(event::StaminaBought{});
    return ok();
}

Json::Value buyBagSlots(Player& me, const JsonView&) {
    // The whole purchase must fit under the limit: a bag of 395 can still grow to 400, while one
    // of 396 is refused.
    require(me.bagSize() + kBagSlotsPerPurchase <= kMaxBagSize, "server_bagAtLimit");
    me.spendCrystals(me.tables.configValue("buyPackageSizeMoney"));
    // Only the bought slots are stored. The reply tells the resulting bag size, not the number
    // added.
    me.extraBagSlots += kBagSlotsPerPurchase;
    return ok({{"count", me.bagSize()}});
}

Json::Value buyFriendSlots(Player& me, const JsonView&) {
    // As with the bag, a limit of 95 can be raised to 100, and anything above 95 is refused before
    // crystals are spent.
    require(me.friendLimit() + kFriendSlotsPerPurchase <= kMaxFriends, "server_friendsAtLimit");
    me.spendCrystals(me.tables.configValue("buyFriendSizeMoney"));
    me.extraFriendSlots += kFriendSlotsPerPurchase;
    return ok({{"count", me.friendLimit()}});
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kPlayerInfo, playerInfo);
    on.command(cmd::kBuyEnergy, buyStamina);
    on.command(cmd::kBuyPackageSize, buyBagSlots);
    on.command(cmd::kBuyFriendSize, buyFriendSlots);
    // Sends the record unasked after a reconnect, with the same content as the reply to the
    // command.
    on.event<event::Reconnected>([](Player& me, auto) { me.push(cmd::kPlayerInfo, playerInfoMessage(me)); });
});

} // namespace
} // namespace server
