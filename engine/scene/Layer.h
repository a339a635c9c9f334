#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Binder;

/// A node that stands for a screen or a part of one. Made in code it has the window's size; as the root of a layout it
/// is initialised, then bound, then told that it has loaded, all before it has a parent.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return eng::create<Layer>(); }

    /// Lists the members and buttons that the layer wants of its layout.
    virtual void bind(Binder& /*layout*/) {}
    virtual void onLoaded() {}
    /// A timeline of the layer's own layout has ended.
    virtual void onTimelineFinished(const std::string& /*name*/) {}
};

/// A layer filled with its colour at its opacity, which its children do not share.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color fill = kBlack.withAlpha(0));
    static ColorLayer* create(Color fill) { return eng::create<ColorLayer>(fill); }

    /// Fills the whole window, wherever the layer stands: for dimming what lies behind a popup.
    void setCoversWindow(bool covers) { coversWindow_ = covers; }

protected:
    void draw(Canvas& canvas, const Pen& pen) override;
    [[nodiscard]] Color childTint() const override { return kWhite; }

private:
    bool coversWindow_ = false;
};

/// The root of what the director shows. It stands at (0, screen offset), so that the design hangs from the top of a
/// tall window.
class Scene : public Node {
public:
    Scene();
    /// A new scene that holds `content`, if any.
    static Scene* create(Node* content = nullptr);
};

} // namespace eng
