/*
 * Keeps a queue of places the node has been, oldest in front, and draws it as one strip of quads.
 * advance() ages the queue and adds to it; draw() only reads it. Places are in the space of
 * position(), so draw() subtracts the present position before it applies the node's transform.
 */
#include "engine/effects/MotionStreak.h"

#include "engine/render/Canvas.h"

namespace eng {

// The two floors keep advance() from dividing by zero and a resting node from laying a point every
// tick.
MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width, Color color, const std::string& picture)
    : fadeSeconds_(std::max(fadeSeconds, kTimeTolerance)), minSegment_(std::max(minSegment, 1.F)), ribbonWidth_(width),
      picture_(pictures().get(picture)) {
    setColor(color);
}

void MotionStreak::advance(float seconds) {
    for (Point& point : points_)
        point.life -= seconds / fadeSeconds_;
    // All points age at one rate, so the expired ones are at the front.
    while (!points_.empty() && points_.front().life <= 0)
        points_.pop_front();
    if (points_.empty() || distance(points_.back().place, position()) >= minSegment_)
        points_.push_back({position(), 1});
}

void MotionStreak::draw(Canvas& canvas, const Pen& pen) {
    if (!picture_ || points_.size() < 2)
        return;
    // The picture's middle row is stretched across the ribbon, which narrows and fades towards its tail.
    const Size whole = picture_.texture->size();
    const float v = picture_.area.middle().y / whole.height;
    const auto edge = [&](std::size_t i, float side) {
        // Taken between both neighbours, so adjoining quads share their edge; an end point uses
        // its one segment.
        const Vec2 heading = points_[std::min(i + 1, points_.size() - 1)].place - points_[i > 0 ? i - 1 : 0].place;
        const Point& point = points_[i];
        const Vec2 across =
            Vec2::ofAngle(heading.angle() + radians(90)) * (side * ribbonWidth_ / 2 * mix(0.3F, 1.F, point.life));
        return Vertex{pen.transform.apply(point.place + across - position()),
                      mix(pen.tint.withAlpha(0), pen.tint, point.life),
                      {(side < 0 ? picture_.area.x : picture_.area.maxX()) / whole.width, v}};
    };
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        canvas.quad(picture_.texture, blend_, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
}

} // namespace eng
