/*
 * Draws text by cutting one cell for each character out of a single row of the atlas, with no font
 * involved.
 */
#include "engine/text/DigitLabel.h"

#include "engine/render/Canvas.h"

namespace eng {

DigitLabel* DigitLabel::create(std::string text, const std::string& atlas, Size cell, char first) {
    auto* label = eng::create<DigitLabel>();
    label->setAtlas(atlas, cell, first);
    label->setText(std::move(text));
    return label;
}

void DigitLabel::setAtlas(const std::string& atlas, Size cell, char first) {
    atlas_ = pictures().get(atlas);
    cell_ = cell;
    first_ = first;
}

void DigitLabel::draw(Canvas& canvas, const Pen& pen) {
    Picture glyph = atlas_;
    Rect place({}, cell_);
    for (const char character : text_) {
        // With `first_` '0' and cells 10 wide, '7' starts 70 along the row. A character outside
        // the row draws nothing but still takes up its cell.
        glyph.area = {atlas_.area.origin() + Vec2(static_cast<float>(character - first_) * cell_.width, 0), cell_};
        if (character >= first_ && glyph.area.maxX() <= atlas_.area.maxX())
            canvas.draw(pen, glyph, place);
        place.x += cell_.width;
    }
}

} // namespace eng
