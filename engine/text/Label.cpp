/*
 * Lays out text and draws it in two cached stages. The arrangement holds the font size that fits,
 * the lines and their widths, and is made when a size, the lines or a drawing first needs it. The
 * rendering holds a texture for each of those lines and is made only once the label is in view.
 * Changes to the text, font or limits must drop both; alignment and position are applied afresh at
 * each draw.
 */
#include "engine/text/Label.h"

#include "engine/Platform.h"
#include "engine/render/Canvas.h"
#include "engine/text/LineBreaker.h"

namespace eng {
namespace {

/// Text that does not fit is set smaller, down to this share of its size.
constexpr float kSmallestShare = 0.6F;

float topShare(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5F : 1;
}

} // namespace

float usualOutlineWidth(float fontSize) {
    // Half of a fifth of the size, in steps of half a point: 24 gives 2.5, while 12 gives 1 and is
    // raised to 1.5.
    return std::clamp(std::round(fontSize / 5) / 2, 1.5F, 5.F);
}

Label::Label() {
    setAnchor({0.5F, 0.5F});
}

Label* Label::create(std::string text, float fontSize, std::string fontName) {
    return create(std::move(text), TextStyle{.font = {std::move(fontName), fontSize}});
}

Label* Label::create(std::string text, TextStyle style) {
    auto* label = eng::create<Label>();
    label->text_ = std::move(text);
    label->style_ = std::move(style);
    return label;
}

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    invalidate();
}

void Label::setFontSize(float size) {
    style_.font.size = size;
    invalidate();
}

// Nothing cached depends on alignment, so both stages stay valid.
void Label::setAlign(Align align, VAlign valign) {
    style_.align = align;
    style_.valign = valign;
}

void Label::setMaxWidth(float width) {
    style_.maxWidth = width;
    invalidate();
}

void Label::setSize(Size box) {
    style_.box = box;
    invalidate();
}

Size Label::size() const {
    return arranged().size;
}

// The rendering is compared only by outline and density, so a new text would go unnoticed without
// this. Clearing it sets the density to 0, which makes the next visible draw render again.
void Label::invalidate() {
    arrangement_.reset();
    rendering_ = {};
}

const Label::Arrangement& Label::arranged() const {
    if (arrangement_)
        return *arrangement_;
    Fonts& fonts = *platform().fonts;
    const Size box = style_.box;
    const float widthLimit = box.width > 0 ? 0 : style_.maxWidth;
    Arrangement result{.font = style_.font};
    std::size_t roomInLines = 0;
    float widest = 0;
    for (;; result.font.size -= 1) {
        result.lines = breakLines(text_, result.font, box.width);
        result.lineHeight = fonts.lineHeight(result.font);
        // One point of overrun is tolerated, so a box 59 high takes three lines of 20. At least
        // one line is always allowed, which keeps back() below valid.
        roomInLines = box.height > 0 ? static_cast<std::size_t>(std::max(1.F, (box.height + 1) / result.lineHeight))
                                     : result.lines.size();
        widest = 0;
        for (const auto& line : result.lines)
            widest = std::max(widest, fonts.width(line, result.font));
        const bool fits = result.lines.size() <= roomInLines && (widthLimit <= 0 || widest <= widthLimit);
        // The size drops a point at a time and stops before passing the smallest share: from 24
        // the floor is 14.4, so 15 is the last size tried.
        if (fits || result.font.size - 1 < std::max(style_.font.size * kSmallestShare, 1.F))
            break;
    }

    if (result.lines.size() > roomInLines) {
        result.lines.resize(roomInLines);
        result.lines.back() = ellipsize(result.lines.back(), result.font, box.width > 0 ? box.width : widest);
    }
    widest = 0;
    for (auto& line : result.lines) {
        if (widthLimit > 0 && fonts.width(line, result.font) > widthLimit)
            line = ellipsize(line, result.font, widthLimit);
        // Measured after any shortening, and added once for each line, so that draw() can index
        // widths and lines alike.
        widest = std::max(widest, result.widths.emplace_back(fonts.width(line, result.font)));
    }
    result.size = {box.width > 0 ? box.width : widest,
                   box.height > 0 ? box.height : result.lineHeight * static_cast<float>(result.lines.size())};
    return arrangement_.emplace(std::move(result));
}

Outline Label::effectiveOutline(float fontSize) const {
    if (style_.outline)
        return *style_.outline;
    const Color fill = color();
    // One bright channel is enough, so pure red counts as light.
    const bool light = std::max({fill.r, fill.g, fill.b}) >= 200;
    return {kOutlineInk, light ? usualOutlineWidth(fontSize) : 0};
}

void Label::draw(Canvas& canvas, const Pen& pen) {
    if (text_.empty() || pen.tint.a == 0)
        return;
    const Arrangement& text = arranged();
    const Outline outline = effectiveOutline(text.font.size);
    // Rendering is dear, and most of a long log is out of sight. Ink may reach a little beyond the label.
    const float reach = text.font.size + outline.width;
    const Rect inked(-reach, -reach, text.size.width + 2 * reach, text.size.height + 2 * reach);
    if (!pen.transform.apply(inked).intersects(canvas.clip()))
        return;
    const float density = canvas.pixelsPerPoint();
    // The fill colour is no part of this test, because the textures are white and tinted by the
    // pen; it matters only where it changes the outline.
    if (rendering_.outline != outline || rendering_.pixelsPerPoint != density) {
        rendering_ = {{}, outline, density};
        for (const auto& line : text.lines)
            rendering_.lines.push_back(platform().fonts->render(line, text.font, outline, density));
    }

    // Text that is drawn pixel for pixel is only crisp on whole pixels.
    const Transform& toPixels = pen.transform;
    const bool crisp =
        toPixels.b == 0 && std::abs(toPixels.a - density) < 1e-3F && std::abs(toPixels.d + density) < 1e-3F;
    const float spare = text.size.height - text.lineHeight * static_cast<float>(text.lines.size());
    // Heights grow upwards. Two lines of 30 in a box of 100 leave 40 spare, so centred text starts
    // at 80 and bottom text at 60.
    float top = text.size.height - spare * topShare(style_.valign);
    // Stepping down in the loop header keeps the place of a blank line, which is skipped below.
    for (std::size_t i = 0; i < text.lines.size(); ++i, top -= text.lineHeight) {
        const TextImage& image = rendering_.lines[i];
        if (!image.texture)
            continue;
        const Vec2 corner((text.size.width - text.widths[i]) * leftShare(style_.align) + image.offset.x / density,
                          top - image.offset.y / density);
        // Scales by the density so that one unit is one texture pixel, with the origin at the
        // texture's top left corner.
        Pen linePen{toPixels * Transform{1 / density, 0, 0, 1 / density, corner}, pen.tint};
        if (crisp)
            linePen.transform = {
                1, 0, 0, -1, {std::round(linePen.transform.shift.x), std::round(linePen.transform.shift.y)}};
        const Size pixels = image.texture->size();
        canvas.draw(linePen, {image.texture, {{}, pixels}}, {{0, -pixels.height}, pixels});
    }
}

} // namespace eng
