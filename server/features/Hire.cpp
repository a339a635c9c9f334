/*
 * Stores the owner's id and a copy of the owner's current leader, then emits whether the two
 * players are friends.
 */
#include "server/features/Hire.h"

#include "server/features/Friendships.h"
#include "server/game/Events.h"

namespace server {

void hireReinforcement(Player& me, const Player& owner) {
    me.section<Hire>() = {.ownerId = owner.id, .pet = owner.leader()};
    me.emit(event::ReinforcementHired{owner.id, areFriends(me, owner.id)});
}

} // namespace server
