/*
 * Bends a fraction of time into a fraction of the change: 0 stays 0 and 1 stays 1, though the back
 * and elastic kinds overshoot in between.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float backIn(float t) {
    constexpr float kOvershoot = 1.7F;
    // Negative until t passes 1.7 / 2.7, about 0.63.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three hops, each hop a parabola half as wide as the one before.
float bounceOut(float t) {
    // The fall is 1 wide and the hops 1, 0.5 and 0.25, which add up to 2.75.
    float x = t * 2.75F;
    if (x < 1)
        return x * x;
    x -= 1;
    float radius = 0.5F;
    for (; x > 2 * radius && radius > 0.125F; radius /= 2)
        x -= 2 * radius;
    return 1 - radius * radius + (x - radius) * (x - radius);
}

} // namespace

float ease(Ease kind, float t) {
    // Ease::Step relies on this to reach 1 at all.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (kind) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::SineInOut: return (1 - std::cos(kPi * t)) / 2;
    case Ease::BackIn: return backIn(t);
    case Ease::BackOut: return 1 - backIn(1 - t);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 6.5F);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::Step: return 0;
    }
    return t;
}

} // namespace eng
