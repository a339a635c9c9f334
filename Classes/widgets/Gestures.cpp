/*
 * Sorts presses by time and travel: a named timer on the owner node settles the hold, and the
 * distance from the start settles tap or swipe.
 */
#include "widgets/Gestures.h"

namespace {

constexpr const char* kHoldTimer = "hold";
constexpr float kSwipeDistance = 50;

} // namespace

void PressGesture::began(std::function<bool()> onHold) {
    usedUp_ = false;
    owner_->unschedule(kHoldTimer);
    owner_->scheduleOnce(kHoldTimer, kHoldSeconds, [this, onHold = std::move(onHold)] { usedUp_ = onHold(); });
}

void PressGesture::moved() {
    owner_->unschedule(kHoldTimer);
}

bool PressGesture::ended(const eng::Touch& touch) {
    owner_->unschedule(kHoldTimer);
    return !usedUp_ && touch.distanceFromStart() <= eng::kTapSlop;
}

Swipe swipeOf(const eng::Touch& touch) {
    const float travelled = touch.location.x - touch.start.x;
    // A move from x 300 to 240 is -60, a swipe left; exactly 50 is none.
    if (std::abs(travelled) <= kSwipeDistance)
        return Swipe::None;
    return travelled < 0 ? Swipe::Left : Swipe::Right;
}
