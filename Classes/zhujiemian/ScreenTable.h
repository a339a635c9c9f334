#pragma once

#include "engine/scene/Node.h"
#include "zhujiemian/HubScreen.h"

/// How a screen opens. As a rule the open screens are removed, and the new one is added and becomes the current one.
struct ScreenRule {
    enum Flag : unsigned {
        kGuarded = 1U << 0,    ///< nothing happens while the screen is open
        kOverlay = 1U << 1,    ///< the open screens stay
        kUnslotted = 1U << 2,  ///< it outlasts later switches, and closes itself
        kNotCurrent = 1U << 3, ///< it does not become the current screen
        kClick = 1U << 4,      ///< the opener plays the button sound
        kPlain = 1U << 5,      ///< the opener shows the plain background
    };
    /// Makes the screen's host, or gives null. Only the monster preview has a use for the argument.
    using Maker = std::function<eng::Node*(int argument)>;

    HubScreen kind;
    Maker make;
    int z = 0;
    unsigned flags = 0;

    [[nodiscard]] bool has(Flag flag) const { return (flags & flag) != 0; }
};

const ScreenRule& ruleOf(HubScreen kind);
