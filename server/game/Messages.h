#pragma once

#include "server/game/Player.h"

#include <span>

namespace server {

/// No message holds more pets than this, so that it fits into a frame.
inline constexpr std::size_t kPetsPerMessage = 400;

/// A pet as every list and reply describes it.
Json::Value petJson(const Player& owner, const Pet& pet);

/// The bodies of the 8888 pushes for these pets, written by petJson, and these removed ids; none when both are empty.
std::vector<Json::Value> petChangeMessages(std::span<const Json::Value> changed, const std::vector<int>& removed = {});

/// The body of 410.
Json::Value materialsMessage(const Player& player);

/// The body of 105.
Json::Value playerInfoMessage(Player& player);

} // namespace server
