/*
 * Supplies small value types for points, sizes, rectangles, affine maps and colours, with the
 * arithmetic between them. Coordinates are floats with y growing upwards, and a rectangle is
 * stored as its lower left corner and its size. A map takes points directly and rectangles through
 * their bounds, and maps combine by multiplication, the right one acting first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace eng {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Taking any arithmetic types lets callers mix ints and floats in braces, where plain float
    // parameters would reject the narrowing.
    constexpr Vec2(Number auto xValue, Number auto yValue)
        : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    /// Radians counter-clockwise from the right.
    [[nodiscard]] float angle() const { return std::atan2(y, x); }
    static Vec2 ofAngle(float angle) { return {std::cos(angle), std::sin(angle)}; }
    // Multiplies the two vectors as complex numbers: (2, 0) turned by a quarter circle gives (0,
    // 2), up to rounding.
    [[nodiscard]] Vec2 rotated(float angle) const {
        const Vec2 turn = ofAngle(angle);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    // T needs only addition and multiplication by a float, so Vec2 works too. The factor is not
    // clamped: from 10 to 20, a t of 1.5 gives 25.
    return from * (1 - t) + to * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}
    constexpr bool operator==(const Size&) const = default;

    [[nodiscard]] constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
        : Rect(Vec2(left, bottom), Size(w, h)) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr Vec2 origin() const { return {x, y}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr float maxX() const { return x + width; }
    [[nodiscard]] constexpr float maxY() const { return y + height; }
    [[nodiscard]] constexpr Vec2 middle() const { return origin() + size().middle(); }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY();
    }
    // Rectangles that merely touch count as intersecting, though their intersection() is empty: x
    // from 0 to 2 and x from 2 to 4 share a strip of width 0.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        // Without an overlap the difference is negative and becomes 0, so the result is empty()
        // and its origin is still the larger left and bottom edge.
        return {left, bottom, std::max(0.F, std::min(maxX(), other.maxX()) - left),
                std::max(0.F, std::min(maxY(), other.maxY()) - bottom)};
    }
};

/// An affine map: (x, y) goes to (a x + c y, b x + d y) + shift.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 shift;

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + shift.x, b * p.x + d * p.y + shift.y};
    }
    /// The smallest upright rectangle round the mapped one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner shift passes through the whole outer map. Doubling after a shift by (3, 0)
        // gives a shift of (6, 0); doubling before it leaves (3, 0).
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, apply(inner.shift)};
    }
    /// A map that flattens the plane has no inverse; what it gives then sends every point far away.
    [[nodiscard]] Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // The casts keep the low eight bits, so 256 would become 0; mix() clamps its channels before
    // they get here.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)), b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}
    constexpr bool operator==(const Color&) const = default;

    [[nodiscard]] constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    // The products are computed as int, so 255 * 255 does not overflow. The division truncates: a
    // factor of 255 changes nothing, and 128 by 128 gives 64.
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
};

Color mix(Color from, Color to, float t);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace eng
