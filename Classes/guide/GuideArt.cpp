#include "guide/GuideArt.h"

#include "TextLookup.h"

namespace guide_art {

eng::Sprite* sprite(const std::string& name) {
    return eng::Sprite::create("ccbResources/newbieGuide/" + name + ".png");
}

eng::Sprite* speaker() {
    eng::Sprite* tutor = sprite("people");
    // Keeps wand and wing out of the text, which begins as little as 60 points from here.
    tutor->setFlipX(true);
    tutor->setScale(0.9F);
    tutor->setAnchor({0.58, 0.53});
    return tutor;
}

eng::Sprite* bubble(MaskLayer::eDIALOG kind) {
    switch (kind) {
    case MaskLayer::Normal: return sprite("normalDialog");
    case MaskLayer::Third: return sprite("thirdDialog");
    case MaskLayer::Short: return sprite("shortDialog");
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
