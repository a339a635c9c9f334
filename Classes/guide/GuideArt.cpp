/*
 * Builds the tutorial's sprites and labels from short names and dialog keys, and leaves adding
 * them to a parent to the caller.
 */
#include "guide/GuideArt.h"

#include "TextLookup.h"

namespace guide_art {

eng::Sprite* sprite(const std::string& name) {
    return eng::Sprite::create("ccbResources/newbieGuide/" + name + ".png");
}

eng::Sprite* speaker() {
    return sprite("people");
}

eng::Sprite* bubble(MaskLayer::eDIALOG kind) {
    switch (kind) {
    case MaskLayer::Normal: return sprite("normalDialog");
    case MaskLayer::Third: return sprite("thirdDialog");
    case MaskLayer::Short: return sprite("shortDialog");
    // Long, but also NoDialog or a number outside the enum, so an unknown kind still gets a
    // bubble.
    default: return sprite("longDialog");
    }
}

eng::Label* text(const std::string& dialogKey, eng::Size box) {
    auto* label = eng::Label::create(getLanguageDec(dialogKey), 28);
    label->setSize(box);
    label->setAlign(eng::Align::Left);
    label->setColor({125, 60, 14});
    return label;
}

} // namespace guide_art
