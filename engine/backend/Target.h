#pragma once

#include "engine/backend/ImageTexture.h"

namespace eng::backend {

/// A Blend as it works out for premultiplied colours on an opaque target.
struct Mixing {
    enum class Source : std::uint8_t { Nothing, Whole, WhereDark };

    Source source = Source::Whole;
    /// Whether the source hides what lies under it, as far as it is opaque, or is only added to it.
    bool covers = true;
};

/// Whole pixels from the top left; `right` and `bottom` lie just outside.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

inline Pixel premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// Where quads end up: in memory or on the graphics card.
class Target {
public:
    virtual ~Target() = default;

    [[nodiscard]] virtual PixelSize size() const = 0;
    /// Ignores the clip.
    virtual void clear(Color color) = 0;
    virtual void setClip(std::optional<PixelBox> clip) = 0;
    /// Without a level the quads are plain colour.
    virtual void draw(Level* level, Mixing mixing, std::span<const Vertex> quads) = 0;
    /// What has been uploaded so far is lost.
    virtual void forgetUploads() {}
    /// Whether it keeps a copy of each level that it draws, and so draws levels that have let go of their pixels.
    [[nodiscard]] virtual bool holdsCopies() const { return false; }
};

} // namespace eng::backend
