// What the victory screen reports: that the player has rated the game, or shared the battle.

#include "server/features/Praise.h"

#include "server/game/Feature.h"

namespace server {
namespace {

constexpr const char* kRatingLink = "https://example.org/carom/rate";
constexpr int kSeasonedLevel = 8;
constexpr int kRatingCrystals = 20;

// Remembers that the link was handed out and that the reward was paid, since each may happen once.
struct Rating {
    static constexpr const char* kSection = "rating";
    bool asked = false, paid = false;
    STORED_FIELDS(asked, paid)
};

// Pays only after the player was asked. The exchange marks the reward as paid and fails if it
// already was.
Json::Value payForRating(Player& me, const JsonView&) {
    auto& rating = me.section<Rating>();
    require(rating.asked);
    require(!std::exchange(rating.paid, true), kAlreadyClaimed);
    me.grant({.crystals = kRatingCrystals});
    return ok();
}

Json::Value noteShare(Player& me, const JsonView&) {
    me.emit(event::BattleShared{});
    return ok();
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kRatedGame, payForRating);
    on.command(cmd::kSharedBattle, noteShare);
    // Counts veterans as already asked, so askForRating gives them no link.
    on.event<event::VeteranCreated>([](Player& me, auto) { me.section<Rating>().asked = true; });
});

} // namespace

std::string askForRating(Player& me) {
    // The level is tested first, so a call below level 8 does not use up the one time that the
    // player is asked.
    const bool isDue = me.level >= kSeasonedLevel && !std::exchange(me.section<Rating>().asked, true);
    return isDue ? kRatingLink : "";
}

} // namespace server
