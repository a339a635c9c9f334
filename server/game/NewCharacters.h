#pragma once

#include "server/game/World.h"

namespace server {

/// A character at the start of the tutorial. Refuses a name that is taken or unfit, and an unknown profession.
Player& createCharacter(World& world, const std::string& name, int profession);

/// A character past the tutorial, with a varied collection and funds. Without a name it gets a free one.
Player& createVeteran(World& world, const std::string& name = {});

/// Fills a new world with the players of the table "seeded_players".
void seedPlayers(World& world);

} // namespace server
