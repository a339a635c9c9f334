#pragma once

#include "net/Message.h"
#include "widgets/Screen.h"

class reward_mainLayer;

using BadgeRefresher = void (reward_mainLayer::*)();

/// Ends a claim of one of the older hub's panels. If it has succeeded, `record` notes the outcome and redraws the
/// panel; then the hub's badge is refreshed and the player is told what came.
void finishOlderClaim(const Reply& reply, BadgeRefresher refreshBadge, const eng::Callback& record);
