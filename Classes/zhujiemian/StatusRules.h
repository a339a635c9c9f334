#pragma once

#include "PlayerRecord.h"
#include "base/Json.h"

/// From the "data" of a player-information reply.
PlayerRecord readPlayerRecord(const JsonView& data);
/// Until the next point of stamina, at the local time `now`; 0 when none is on its way.
double secondsToNextStamina(const PlayerRecord& player, int now);

/// The level from which the event chapters are open.
int eventLevel();
bool eventsUnlocked();
