/*
 * Makes coloured labels and lines them up in a row. The static makers only create a piece in its
 * colour and font; AddChild puts it into the row, at the running sum of the widths so far.
 */
#include "gonggao/CSpellNode.h"

namespace {

constexpr float kFontSize = 25;
/// For what players have typed.
constexpr const char* kNameFont = "Helvetica";

eng::Label* piece(const std::string& text, eng::Color color, const char* font = "") {
    auto* label = eng::Label::create(text, kFontSize, font);
    label->setColor(color);
    return label;
}

} // namespace

eng::Label* CSpellNode::createNormal(const std::string& text) {
    return piece(text, eng::kWhite);
}

eng::Label* CSpellNode::createName(const std::string& text) {
    return piece(text, {0, 255, 0}, kNameFont);
}

eng::Label* CSpellNode::createObj(const std::string& text) {
    return piece(text, {255, 255, 0}, kNameFont);
}

eng::Label* CSpellNode::createNum(const std::string& text) {
    return piece(text, {255, 0, 0});
}

void CSpellNode::AddChild(eng::Node* piece) {
    piece->setAnchor({0, 0});
    // Placed before the sum grows: pieces 40 and 60 wide stand at 0 and 40 and leave a width of
    // 100.
    addAt(piece, {measured_.width, 0});
    measured_ = {measured_.width + piece->width(), measured_.height + piece->height()};
}
