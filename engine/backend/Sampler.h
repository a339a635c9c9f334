#pragma once

#include "engine/backend/Image.h"
#include "engine/core/Geometry.h"

#include <bit>

namespace eng::backend {

/// The four channels of a pixel, with room to multiply them all at once.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(4)));

inline Channels widen(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<ChannelBytes>(pixel), Channels);
}

inline Pixel narrow(Channels channels) {
    return std::bit_cast<Pixel>(__builtin_convertvector(channels, ChannelBytes));
}

/// a x b / 255, rounded.
inline Channels modulate(Channels a, Channels b) {
    const Channels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

/// Reads an image between its pixels, and never beyond an area of it, so that a frame's neighbours do not bleed in.
class Sampler {
public:
    Sampler(const Image& image, const Rect& area)
        : image_(image), left_(pixelAt(area.x + kSlack, image.width)), top_(pixelAt(area.y + kSlack, image.height)),
          right_(std::max(left_, pixelAt(area.maxX() - kSlack, image.width))),
          bottom_(std::max(top_, pixelAt(area.maxY() - kSlack, image.height))) {}

    /// Where a coordinate falls: the pixel at or before it, and how far on towards the next one.
    struct Place {
        int pixel = 0;
        std::uint16_t step = 0;
    };

    [[nodiscard, gnu::always_inline]] Place across(float x) const { return placeOf(fine(x, left_, right_)); }
    [[nodiscard, gnu::always_inline]] Place down(float y) const { return placeOf(fine(y, top_, bottom_)); }

    /// The middle of the top left pixel is (0.5, 0.5).
    [[nodiscard]] Channels at(float x, float y) const { return at(across(x), down(y)); }
    /// The same where the places are known, as for a whole row or column.
    [[nodiscard, gnu::always_inline]] Channels at(Place x, Place y) const {
        const Pixel* pixel = image_.row(y.pixel) + x.pixel;
        if (x.step == 0 && y.step == 0)
            return widen(*pixel);
        const int next = x.step == 0 ? 0 : 1;
        const Pixel* below = y.step == 0 ? pixel : pixel + image_.width;
        return between(between(widen(pixel[0]), widen(pixel[next]), x.step),
                       between(widen(below[0]), widen(below[next]), x.step), y.step);
    }

    /// The colour that far from one to the other, in steps of 1/256.
    [[nodiscard, gnu::always_inline]] static Channels between(Channels from, Channels to, std::uint16_t step) {
        return (from * kSteps + (to - from) * step + 128) >> 8;
    }

private:
    /// The places told apart between two pixels.
    static constexpr std::uint16_t kSteps = 256;
    /// More than the rounding error of an area that was meant to lie on whole pixels.
    static constexpr float kSlack = 0.01F;

    static float pixelAt(float place, int count) { return std::clamp(std::floor(place), 0.F, count - 1.F); }
    static int fine(float place, float first, float last) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
        return static_cast<int>(std::min(last, std::max(first, place - 0.5F)) * kSteps + 0.5F);
    }
    static Place placeOf(int fine) { return {fine / kSteps, static_cast<std::uint16_t>(fine % kSteps)}; }

    const Image& image_;
    float left_, top_, right_, bottom_;
};

} // namespace eng::backend
