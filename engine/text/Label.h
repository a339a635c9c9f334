#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

namespace eng {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

inline constexpr Color kOutlineInk{43, 35, 80};
/// The width of outline that suits a font size.
float usualOutlineWidth(float fontSize);
/// The share of the spare width that lies left of aligned text.
constexpr float leftShare(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5F : 1;
}

/// Everything about a label but its text, its colour and its place.
struct TextStyle {
    Font font;
    Align align = Align::Center;
    VAlign valign = VAlign::Center;
    /// The text wraps at this width, unless it is 0. With a height too, a text that is too long is set smaller, and at
    /// last cut short with an ellipsis, so that it never leaves the box.
    Size box;
    /// A text without a box is set smaller, and at last cut short, so as to be no wider than this; 0 for no limit.
    float maxWidth = 0;
    /// Without one, light text gets a dark outline and dark text none.
    std::optional<Outline> outline;
};

/// Shows UTF-8 text, anchored at its middle. Its size is that of its box, or else of its text.
class Label : public Node {
public:
    Label();
    static Label* create(std::string text, float fontSize, std::string fontName = {});
    static Label* create(std::string text, TextStyle style);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }

    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    [[nodiscard]] const std::string& fontName() const { return style_.font.name; }
    [[nodiscard]] float fontSize() const { return style_.font.size; }
    void setFontSize(float size);
    void setAlign(Align align, VAlign valign = VAlign::Center);
    void setMaxWidth(float width);

    [[nodiscard]] Size size() const override;
    /// Sets the box.
    void setSize(Size box) override;
    /// The text as it is broken into lines.
    [[nodiscard]] const std::vector<std::string>& lines() const { return arranged().lines; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    struct Arrangement {
        Font font;
        std::vector<std::string> lines;
        std::vector<float> widths;
        float lineHeight = 0;
        Size size;
    };
    struct Rendering {
        std::vector<TextImage> lines;
        Outline outline;
        float pixelsPerPoint = 0;
    };

    const Arrangement& arranged() const;
    void invalidate();
    [[nodiscard]] Outline effectiveOutline(float fontSize) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<Arrangement> arrangement_;
    Rendering rendering_;
};

} // namespace eng
