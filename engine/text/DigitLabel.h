#pragma once

#include "engine/render/Pictures.h"
#include "engine/scene/Node.h"

namespace eng {

/// Shows a text from an atlas of equal cells, one for each character from `first` on. Anchored at its lower left.
class DigitLabel : public Node {
public:
    static DigitLabel* create(std::string text, const std::string& atlas, Size cell, char first);

    void setAtlas(const std::string& atlas, Size cell, char first);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void setNumber(long long number) { text_ = std::to_string(number); }
    [[nodiscard]] Size size() const override { return {cell_.width * static_cast<float>(text_.size()), cell_.height}; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;

private:
    std::string text_;
    Picture atlas_;
    Size cell_;
    char first_ = '0';
};

} // namespace eng
