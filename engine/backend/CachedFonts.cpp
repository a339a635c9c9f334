/*
 * Measures lines of text and turns them into textures, and remembers both. A width is an advance
 * for size 1 multiplied by the font size, so one entry serves all sizes of a line. Rendering asks
 * the same typesetter for coverage, paints it as white letters over an outline and pairs the
 * texture with its offset in the line. Both results sit in caches with a budget in bytes.
 */
#include "engine/backend/Offscreen.h"
#include "engine/backend/RecentCache.h"
#include "engine/backend/Sampler.h"
#include "engine/backend/Target.h"
#include "engine/backend/Typesetter.h"

#include <fmt/format.h>

namespace eng::backend {
namespace {

// In multiples of the font size. They put the middle of a capital at the middle of its line.
constexpr float kLineHeight = 1.2F;
constexpr float kBaseline = 0.95F;

constexpr std::size_t kEntryBytes = 96;
// At kEntryBytes apiece, about 2730 advances add up to this.
constexpr std::size_t kAdvanceBudget = 256 << 10;
constexpr std::size_t kImageBudget = 1 << 20;

std::size_t bytesOf(const TextImage& image) {
    const Size size = image.texture ? image.texture->size() : Size();
    return kEntryBytes + static_cast<std::size_t>(size.width * size.height) * sizeof(Pixel);
}

// The result is premultiplied. The outline fills only what the letters leave: under full coverage
// 255 - pixel is 0 and none of it shows, beside the letters it shows whole.
Image whiteLetters(const Ink& ink, Color outline) {
    Image image({ink.width, ink.height});
    const Channels border = widen(premultiplied(outline));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        Channels pixel = Channels{} + ink.letters[i];
        if (!ink.outlined.empty())
            pixel += modulate(modulate(border, Channels{} + ink.outlined[i]), 255 - pixel);
        image.pixels[i] = narrow(pixel);
    }
    return image;
}

/// There is one face, whatever a font's name.
class CachedFonts : public Fonts {
public:
    float width(std::string_view line, const Font& font) override {
        return font.size * advances_.get(std::string(line), [&] { return typesetter_.advance(line); });
    }

    float lineHeight(const Font& font) override { return font.size * kLineHeight; }

    TextImage render(std::string_view line, const Font& font, const Outline& outline, float pixelsPerPoint) override {
        const float size = font.size * pixelsPerPoint;
        const float border = outline.width * pixelsPerPoint;
        // Sizes are in pixels, so 10 points at 2 pixels per point and 20 points at 1 share an
        // entry. The line comes last, so that spaces in it cannot be taken for separators.
        const std::string key = fmt::format("{} {} {} {}", size, border, std::bit_cast<int>(outline.color), line);
        return images_.get(key, [&]() -> TextImage {
            const Ink ink = typesetter_.ink(line, size, border);
            if (ink.letters.empty())
                return {};
            // Rounding keeps the baseline on a whole pixel: at size 20 it lies 19 down, and ink
            // with an originY of 15 is moved down by 4.
            return {makeRef<ImageTexture>(whiteLetters(ink, outline.color)),
                    {-ink.originX, std::round(size * kBaseline) - ink.originY}};
        });
    }

private:
    Typesetter typesetter_;
    RecentCache<float> advances_{kAdvanceBudget, [](const float&) { return kEntryBytes; }};
    RecentCache<TextImage> images_{kImageBudget, bytesOf};
};

} // namespace
} // namespace eng::backend

std::unique_ptr<eng::Fonts> eng::makeFonts() {
    return std::make_unique<backend::CachedFonts>();
}
