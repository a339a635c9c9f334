#pragma once

#include "server/game/Reward.h"
#include "server/store/Stored.h"

namespace server {

/// The battle that was started last, and what winning it is worth. Events' bonuses are included.
struct StartedBattle {
    static constexpr const char* kSection = "startedBattle";

    bool running = false; ///< for whoever takes the result to clear
    int chapter = 0, stage = 0, dungeonType = 0;
    int experience = 0;
    Reward prize; ///< the stage's coins, and all that the waves were promised to drop

    STORED_FIELDS(running, chapter, stage, dungeonType, experience, prize)
};

} // namespace server
