/*
 * Bounds a mapped rectangle, inverts affine maps and blends colours, for the types that the header
 * declares.
 */
#include "engine/core/Geometry.h"

namespace eng {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 middle = apply(rect.middle());
    // Absolute values keep the extents positive under turns and mirrors: a quarter turn makes a 4
    // by 2 rectangle 2 by 4.
    const Size size(std::abs(a * rect.width) + std::abs(c * rect.height),
                    std::abs(b * rect.width) + std::abs(d * rect.height));
    return {middle - size.middle(), size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, {kFarAway, kFarAway}};
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // The result's shift is still zero here, so apply() uses just the inverted linear part.
    result.shift = -result.apply(shift);
    return result;
}

Color mix(Color from, Color to, float t) {
    const auto channel = [t](float first, float second) {
        return std::clamp(static_cast<int>(std::lround(mix(first, second, t))), 0, 255);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace eng
