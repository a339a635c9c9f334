#pragma once

#include <json/forwards.h>

#include <set>

namespace server {

class Player;

const std::set<int>& friendIds(Player& player);
bool areFriends(Player& player, int otherId);

/// A player as others see them: "id", "nickname", "level", "time" (of the last login) and "petInfo" (the leader).
Json::Value playerCardJson(const Player& player);

} // namespace server
