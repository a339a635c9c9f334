#pragma once

#include "engine/actions/Action.h"

/// Moves a node on a spiral round a centre.
struct CircleBy {
    /// Every tick turns the node by its share of `degrees`, counter-clockwise, and adds `scaleStep` to the factor on
    /// its first distance. The motion counts ticks, not seconds.
    static eng::Action create(float duration, eng::Vec2 centre, float scaleStep, float degrees);
};
