#pragma once

#include "engine/core/Geometry.h"

namespace eng {

/// The finger, in design points from the lower left of the window, whatever the scene's own position.
struct Touch {
    /// Different for each press.
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    [[nodiscard]] Vec2 delta() const { return location - previous; }
    [[nodiscard]] float distanceFromStart() const { return distance(location, start); }
};

/// Lower priorities are asked first.
inline constexpr int kMenuTouchPriority = -128;
/// A finger that strays no further than this from its press taps; beyond it, it drags.
inline constexpr float kTapSlop = 20;

} // namespace eng
