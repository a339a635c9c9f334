#pragma once

#include "server/game/Player.h"

namespace server {

/// The reinforcement of the next battle, or of the running one. The battle's result dismisses it.
struct Hire {
    static constexpr const char* kSection = "hire";

    int ownerId = 0; ///< 0 when nobody is hired
    Pet pet;         ///< as it was when it was hired

    STORED_FIELDS(ownerId, pet)
};

/// The friendship points for a win with the pet of a friend, or of a stranger.
constexpr int hirePoints(bool isFriend) {
    return isFriend ? 20 : 10;
}

/// Hires the owner's leader in place of whoever was hired before.
inline void hireReinforcement(Player& me, const Player& owner) {
    me.section<Hire>() = {.ownerId = owner.id, .pet = owner.leader()};
}

} // namespace server
