#pragma once

#include "server/game/Replies.h"
#include "server/game/World.h"

namespace server {

/// One of some JSON objects, each as likely as its "weight" says. The request is refused when none has any.
template <class Choices>
JsonView pickByWeight(World& world, const Choices& choices) {
    int total = 0;
    for (const JsonView& choice : choices)
        total += choice["weight"].asInt();
    int left = world.random(1, total);
    for (const JsonView& choice : choices) {
        left -= choice["weight"].asInt();
        if (left <= 0)
            return choice;
    }
    throw Refusal(kBadRequest);
}

} // namespace server
