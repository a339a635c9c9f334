#pragma once

// All that a file of handlers needs.
#include "base/Commands.h"
#include "server/game/Events.h"
#include "server/game/Messages.h"
#include "server/game/Player.h"
#include "server/game/Registry.h"
#include "server/game/Replies.h"
#include "server/game/World.h"

namespace server {

/// One of these at the end of a file in server/features/ makes its handlers known:
///
///     const Feature kFeature([](Registry& on) {
///         on.command(cmd::kLockPet, toggleLock);
///         on.event<event::BattleWon>(countVictory);
///     });
struct Feature {
    explicit Feature(void (*describe)(Registry& on)) { describe(Registry::instance()); }
};

} // namespace server
