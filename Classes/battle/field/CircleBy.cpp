/*
 * Builds an action that places the node anew from its first offset at each tick, so rounding
 * errors do not add up.
 */
#include "battle/field/CircleBy.h"

#include "engine/scene/Director.h"

eng::Action CircleBy::create(float duration, eng::Vec2 centre, float scaleStep, float degrees) {
    // 360 degrees in 2 seconds at 60 ticks a second make 3 degrees a tick.
    const float anglePerTick = eng::radians(degrees / duration * eng::director().tickSeconds());
    return {duration, [=](eng::Node& node) -> eng::Action::Step {
                return [=, &node, arm = node.position() - centre, ticks = 0.F](float /*seconds*/) mutable {
                    ++ticks;
                    node.setPosition(centre + arm.rotated(ticks * anglePerTick) * (1 + ticks * scaleStep));
                };
            }};
}
