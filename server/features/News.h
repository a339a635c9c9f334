#pragma once

#include <string>

namespace server {

class Player;

/// The sentences that the marquee can build; each begins with a player's name.
enum class Broadcast {
    Spending = 1,    ///< a number, and what it was spent on
    VipLevel = 2,    ///< the level
    Growth = 3,      ///< a number, and a pet's name
    Achievement = 4, ///< the achievement's title in the language table
    Recharge = 5,
    PlayerLevel = 6, ///< the level
};

/// Tells everyone who is online about a player.
void broadcast(Player& subject, Broadcast kind, const std::string& second = {}, const std::string& third = {});

} // namespace server
