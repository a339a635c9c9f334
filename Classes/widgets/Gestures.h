#pragma once

#include "engine/scene/Node.h"

/// Tells a tap from a hold and from a drag. A layer passes its touches on to it; a ListView has one built in.
class PressGesture {
public:
    static constexpr float kHoldSeconds = 0.5F;

    /// The gesture must be a member of the node, on whose timer it runs.
    explicit PressGesture(eng::Node* owner) : owner_(owner) {}

    /// `onHold` runs once the finger has rested for kHoldSeconds, and tells whether that has used the press up.
    void began(std::function<bool()> onHold);
    /// The finger has moved, however little, or the touch was cancelled: there will be no hold.
    void moved();
    /// Whether the press was a tap: not used up by a hold, and released within eng::kTapSlop of its start.
    bool ended(const eng::Touch& touch);

private:
    eng::Node* owner_;
    bool usedUp_ = false;
};

/// The way that the finger went.
enum class Swipe { None, Left, Right };

/// A swipe is a move of more than 50 points sideways since the press.
Swipe swipeOf(const eng::Touch& touch);
/// How long a page takes to slide after a swipe.
inline constexpr float kPageSlideSeconds = 0.2F;
