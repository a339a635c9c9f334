#pragma once

#include "engine/render/Renderer.h"

#include <string>
#include <string_view>

namespace eng {

struct Font {
    /// An empty or unknown name gives the default face.
    std::string name;
    /// Design points to the em.
    float size = 24;

    bool operator==(const Font&) const = default;
};

struct Outline {
    Color color = kBlack;
    /// Design points beyond the glyph; 0 for none.
    float width = 0;

    bool operator==(const Outline&) const = default;
};

/// One line of white text, with its outline.
struct TextImage {
    /// Null for a line with nothing to draw.
    Ref<Texture> texture;
    /// The texture's top left corner, in its own pixels, right and down from the top left of the line's box.
    Vec2 offset;
};

/// Measures and draws single lines of UTF-8 text, valid or not. A line's box is width() by lineHeight().
class Fonts {
public:
    virtual ~Fonts() = default;

    /// Design points, the same at every window size; the outline does not count.
    virtual float width(std::string_view line, const Font& font) = 0;
    virtual float lineHeight(const Font& font) = 0;
    /// Drawn with `pixelsPerPoint` pixels to the point, and cached.
    virtual TextImage render(std::string_view line, const Font& font, const Outline& outline, float pixelsPerPoint) = 0;
};

} // namespace eng
