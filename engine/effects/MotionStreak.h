#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

#include <deque>

namespace eng {

/// A fading ribbon through the places where the node has been. Move it with setPosition().
class MotionStreak : public Node {
public:
    /// A new point is laid after each `minSegment` points of travel, and fades over `fadeSeconds`.
    MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture);
    static MotionStreak* create(float fadeSeconds, float minSegment, float width, Color color,
                                const std::string& picture) {
        return eng::create<MotionStreak>(fadeSeconds, minSegment, width, color, picture);
    }

    void setBlend(Blend blend) { blend_ = blend; }
    void reset() { points_.clear(); }

protected:
    void onEnter() override { schedule(&MotionStreak::advance); }
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Point {
        Vec2 place;
        /// From 1 down to 0.
        float life;
    };

    void advance(float seconds);

    float fadeSeconds_;
    float minSegment_;
    float ribbonWidth_;
    Picture picture_;
    Blend blend_;
    std::deque<Point> points_;
};

} // namespace eng
