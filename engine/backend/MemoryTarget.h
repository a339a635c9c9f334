#pragma once

#include "engine/backend/Target.h"

namespace eng::backend {

/// Draws with the processor alone. SDL's own software renderer will not do: it neither filters turned pictures nor
/// blends premultiplied ones.
class MemoryTarget : public Target {
public:
    explicit MemoryTarget(PixelSize size) : image_(size) {}

    [[nodiscard]] const Image& image() const { return image_; }
    void resize(PixelSize size) { image_ = Image(size); }

    [[nodiscard]] PixelSize size() const override { return {image_.width, image_.height}; }
    void clear(Color color) override;
    void setClip(std::optional<PixelBox> clip) override { clip_ = clip; }
    void draw(Level* level, Mixing mixing, std::span<const Vertex> quads) override;

private:
    Image image_;
    std::optional<PixelBox> clip_;
};

} // namespace eng::backend
