#pragma once

#include "engine/render/Pictures.h"

#include <vector>

namespace eng {

/// Where a node is drawn, and how its ancestors shade it.
struct Pen {
    /// From the node's own points to pixels.
    Transform transform;
    Color tint;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// Collects the quads of one frame and hands them to the renderer in batches.
class Canvas {
public:
    Canvas(Renderer& renderer, Size pixels, float pixelsPerPoint);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Stretches the picture over `place`, in the pen's points; a negative width or height mirrors it.
    void draw(const Pen& pen, const Picture& picture, const Rect& place, Blend blend = kNormalBlend);
    /// Stretches only the middle of the picture, between the insets.
    void drawSliced(const Pen& pen, const Picture& picture, const Insets& insets, const Rect& place);
    void fill(const Pen& pen, const Rect& place);
    void quad(Texture* texture, Blend blend, const std::array<Vertex, 4>& corners);

    /// Narrows the clip to a rectangle of pixels, until the matching popClip().
    void pushClip(const Rect& pixels);
    void popClip();
    [[nodiscard]] const Rect& clip() const { return clips_.back(); }
    [[nodiscard]] float pixelsPerPoint() const { return pixelsPerPoint_; }

private:
    void flush();

    Renderer& renderer_;
    float pixelsPerPoint_;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    Ref<Texture> texture_;
    Blend blend_;
};

} // namespace eng
