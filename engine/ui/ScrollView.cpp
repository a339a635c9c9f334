/*
 * Moves a content node behind a clipped viewport. Drags, slides and glides all pass through
 * moveContent(), which tells the subclass through scrolled() and then the listener. One timer name
 * serves three jobs in turn: the slide of setOffset(), measureSpeed() while a finger is down, and
 * glide() after its release. The measured speed_ is what the glide starts with.
 */
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

constexpr const char* kMotionTimer = "motion";
/// How quickly, as exponential rates a second, a glide slows down inside and beyond the ends, and the content returns.
constexpr float kFriction = 3;
constexpr float kOverrunFriction = 35;
constexpr float kReturnRate = 14;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverdragShare = 0.4F;
/// Points a second.
constexpr float kRestingSpeed = 12;
constexpr float kFastestSpeed = 5000;
/// A press on a list that glides faster than this only stops it.
constexpr float kCatchSpeed = 250;

} // namespace

ScrollView::ScrollView(Size viewport, Direction direction) : content_(makeRef<Node>()), direction_(direction) {
    Node::setSize(viewport);
    setClipping(true);
    setTouchEnabled(true);
    content_->setSize(viewport);
    addChild(content_);
}

// With a viewport 400 high, content of 1000 starts at -600 and ends at 0. Content of 300 has both
// limits at 100, so it rests at the top.
Vec2 ScrollView::startOffset() const {
    return direction_ == Direction::Vertical ? Vec2(0, height() - content_->height()) : Vec2();
}

Vec2 ScrollView::endOffset() const {
    if (direction_ == Direction::Vertical)
        return {0, std::max(0.F, height() - content_->height())};
    return {std::min(0.F, width() - content_->width()), 0};
}

float ScrollView::clamped(float position) const {
    const float start = along(startOffset());
    const float end = along(endOffset());
    // A vertical start lies below its end and a horizontal one above it, while std::clamp needs
    // the lower bound first.
    return std::clamp(position, std::min(start, end), std::max(start, end));
}

void ScrollView::setOffset(Vec2 offset, float seconds) {
    stopMoving();
    const float goal = clamped(along(offset));
    if (seconds <= 0) {
        moveContent(goal);
        return;
    }
    const auto slide = [this, goal, seconds, from = along(content_->position()), elapsed = 0.F](float step) mutable {
        elapsed += step;
        const bool over = elapsed + kTimeTolerance >= seconds;
        // Stops before the last move, so that a motion started by scrolled() or the listener is
        // not cancelled here.
        if (over)
            stopMoving();
        moveContent(over ? goal : mix(from, goal, ease(Ease::Out, elapsed / seconds)));
    };
    scheduler().start(this, kMotionTimer, {}, slide, this);
}

void ScrollView::scrollBack(float points) {
    setOffset(offset() + (direction_ == Direction::Vertical ? Vec2(0, -points) : Vec2(points, 0)));
}

// Does not limit the position, since a drag or a glide may pass the ends. Callers clamp where they
// need to.
void ScrollView::moveContent(float position) {
    content_->setPosition(onAxis(position));
    scrolled();
    if (onScrolled_)
        onScrolled_();
}

void ScrollView::stopMoving() {
    speed_ = 0;
    unschedule(kMotionTimer);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (isTracking(touch) || !isHit(touch.location))
        return false;
    touchId_ = touch.id;
    // Must be read before stopMoving() clears the speed. Such a touch counts as a drag from the
    // start, without a call to dragBegan().
    dragged_ = std::abs(speed_) > kCatchSpeed;
    fingerAt_ = along(toLocal(touch.location));
    movedThisTick_ = 0;
    stopMoving();
    schedule(kMotionTimer, 0, [this](float seconds) { measureSpeed(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!isTracking(touch))
        return;
    const float finger = along(toLocal(touch.location));
    if (!dragged_) {
        if (touch.distanceFromStart() <= kTapSlop)
            return;
        dragged_ = true;
        // The content starts to follow from here, without a jump over the slop.
        fingerAt_ += std::clamp(finger - fingerAt_, -kTapSlop, kTapSlop);
        dragBegan();
    }
    const float step = finger - std::exchange(fingerAt_, finger);
    const float position = along(offset());
    movedThisTick_ += step;
    // A step that would pass an end is scaled as a whole: from -5 with the end at 0, a step of 10
    // becomes 4 and leads to -1.
    moveContent(position + (clamped(position + step) == position + step ? step : step * kOverdragShare));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (!isTracking(touch))
        return;
    touchId_ = -1;
    speed_ = std::clamp(speed_, -kFastestSpeed, kFastestSpeed);
    // Runs even at zero speed, as it also brings back content left beyond an end.
    schedule(kMotionTimer, 0, [this](float seconds) { glide(seconds); });
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    speed_ = 0;
    // The qualified call keeps a subclass's onTouchEnded() out, which could report a tap for a
    // cancelled touch.
    ScrollView::onTouchEnded(touch);
}

void ScrollView::measureSpeed(float seconds) {
    // Each tick moves halfway to the newest speed, so a finger that rests before lifting soon
    // loses its fling: 400 becomes 200, then 100.
    if (seconds > 0)
        speed_ = mix(speed_, std::exchange(movedThisTick_, 0) / seconds, 0.5F);
}

void ScrollView::glide(float seconds) {
    float position = along(offset()) + speed_ * seconds;
    const float limit = clamped(position);
    speed_ *= std::exp(-seconds * (position == limit ? kFriction : kOverrunFriction));
    // Inside the limits this changes nothing. Beyond them the excess shrinks: 20 points become
    // about 10 after 0.05 seconds.
    position = limit + (position - limit) * std::exp(-seconds * kReturnRate);
    if (std::abs(speed_) < kRestingSpeed && std::abs(position - limit) < 0.5F) {
        position = limit;
        stopMoving();
    }
    if (position != along(offset()))
        moveContent(position);
}

} // namespace eng
