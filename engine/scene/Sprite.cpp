/*
 * Shows pictures as scene nodes, whole or in nine parts. Both setPicture() overloads end in the
 * one that stores the picture and, unless keepsSize() forbids it, sizes the node to it; draw()
 * fills the size the node has then.
 */
#include "engine/scene/Sprite.h"

namespace eng {

Sprite::Sprite() {
    setAnchor({0.5F, 0.5F});
}

Sprite* Sprite::create(const std::string& picture) {
    auto* sprite = eng::create<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

void Sprite::setPicture(const std::string& name) {
    setPicture(pictures().get(name), name);
}

void Sprite::setPicture(Picture picture, std::string name) {
    picture_ = std::move(picture);
    pictureName_ = std::move(name);
    if (!keepsSize())
        setSize(picture_.size());
}

void Sprite::draw(Canvas& canvas, const Pen& pen) {
    const Size own = size();
    // A flipped axis starts at the far edge with a negative extent: width 40 gives x 40 and width
    // -40.
    canvas.draw(pen, picture_,
                {flipX_ ? own.width : 0, flipY_ ? own.height : 0, flipX_ ? -own.width : own.width,
                 flipY_ ? -own.height : own.height},
                blend_);
}

NineSlice* NineSlice::create(const std::string& picture, Size size) {
    auto* slice = eng::create<NineSlice>();
    slice->setPicture(picture);
    // Set last, so that it wins over a size taken from the picture.
    slice->setSize(size);
    return slice;
}

void NineSlice::draw(Canvas& canvas, const Pen& pen) {
    canvas.drawSliced(pen, picture(), insets_.value_or(defaultInsets(picture())), {{}, size()});
}

Insets defaultInsets(const Picture& picture) {
    // Rounded down: a width of 32 keeps 10 at each side and leaves 12 to stretch.
    const float sides = std::floor(picture.size().width / 3);
    const float ends = std::floor(picture.size().height / 3);
    return {sides, ends, sides, ends};
}

} // namespace eng
