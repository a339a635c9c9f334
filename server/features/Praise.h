#pragma once

#include "server/game/Player.h"

namespace server {

/// The link at which to rate the game, the first time that a seasoned player is asked; otherwise empty.
std::string askForRating(Player& me);

} // namespace server
