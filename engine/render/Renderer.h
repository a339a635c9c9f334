#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace eng {

/// A picture that the renderer can draw. Each renderer has its own kind.
class Texture : public Object {
public:
    explicit Texture(Size pixels) : size_(pixels) {}
    [[nodiscard]] Size size() const { return size_; }

private:
    Size size_;
};

/// The result is source x its factor + destination x its factor, for colours that are not premultiplied.
struct Blend {
    enum class Factor : std::uint8_t {
        Zero,
        One,
        SourceAlpha,
        OneMinusSourceAlpha,
        DestinationAlpha,
        OneMinusDestinationColor
    };

    Factor source = Factor::SourceAlpha;
    Factor destination = Factor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNormalBlend;
inline constexpr Blend kAdditiveBlend{Blend::Factor::SourceAlpha, Blend::Factor::One};

struct Vertex {
    /// Pixels from the top left of the target.
    Vec2 position;
    /// Multiplies the texture.
    Color color;
    /// 0 to 1 from the top left of the texture.
    Vec2 uv;
};

/// A file's bytes, which a texture and the cache of files can share.
using FileBytes = std::shared_ptr<const std::string>;

/// Draws quads onto a window or into memory.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Null when the bytes are neither a PNG nor a picture file of the pack. Decoding may wait until the first draw;
    /// `name` is for reporting damage then.
    virtual Ref<Texture> loadTexture(FileBytes file, const std::string& name) = 0;
    /// The drawing context was lost and made anew: every texture is uploaded again when it is next drawn.
    virtual void restore() = 0;

    /// The pixels of the window. They may change at any time.
    [[nodiscard]] virtual Size outputSize() const = 0;
    virtual void clear(Color color) = 0;
    /// Pixels from the top left; nothing lifts the clip.
    virtual void setClip(std::optional<Rect> pixels) = 0;
    /// Four vertices a quad, in order round it. Without a texture the quads are plain colour. Whatever the blend, a
    /// transparent pixel leaves the target as it is.
    virtual void drawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) = 0;
    /// Hands on what has been drawn so far. A renderer may hold the quads of a frame back until then, to make their
    /// pictures ready together.
    virtual void finish() {}
    /// Points the calls that `draw` makes at a picture of the given size, and saves that.
    virtual bool drawToPng(Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) = 0;
};

} // namespace eng
