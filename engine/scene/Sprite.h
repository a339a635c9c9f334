#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

namespace eng {

/// Shows a picture, anchored at its middle. Without one it has size 0.
class Sprite : public Node {
public:
    Sprite();
    /// `picture` is the name of a sheet's frame or of a file. Never null: a missing picture gives an empty sprite.
    static Sprite* create(const std::string& picture = {});

    /// The sprite takes the picture's size.
    void setPicture(const std::string& name);
    void setPicture(Picture picture, std::string name = {});
    [[nodiscard]] const Picture& picture() const { return picture_; }
    [[nodiscard]] const std::string& pictureName() const { return pictureName_; }
    [[nodiscard]] bool hasPicture() const { return static_cast<bool>(picture_); }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    /// Whether a new picture leaves the size as it is.
    [[nodiscard]] virtual bool keepsSize() const { return false; }

private:
    Picture picture_;
    std::string pictureName_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A sprite that fills whatever size it is given by stretching only the middle of its picture.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& picture, Size size);

    /// Without insets a third of the picture is kept at each side.
    void setInsets(std::optional<Insets> insets) { insets_ = insets; }
    [[nodiscard]] const std::optional<Insets>& insets() const { return insets_; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    [[nodiscard]] bool keepsSize() const override { return size() != Size(); }

private:
    std::optional<Insets> insets_;
};

/// A third of the picture at each side.
Insets defaultInsets(const Picture& picture);

} // namespace eng
