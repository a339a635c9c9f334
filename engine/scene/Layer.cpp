/*
 * Gives layers and scenes the window's size at the moment they are made; a later setDesign() does
 * not resize them.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace eng {

Layer::Layer() {
    Node::setSize(director().windowSize());
}

ColorLayer::ColorLayer(Color fill) {
    setColor(fill);
    setOpacity(fill.a);
}

void ColorLayer::draw(Canvas& canvas, const Pen& pen) {
    // The clip is already in pixels, so the layer's own transform is left out.
    if (coversWindow_)
        canvas.fill({{}, pen.tint}, canvas.clip());
    else
        canvas.fill(pen, {{}, size()});
}

Scene::Scene() {
    Node::setSize(director().windowSize());
    setY(director().screenOffset());
}

Scene* Scene::create(Node* content) {
    auto* scene = eng::create<Scene>();
    scene->addChild(content);
    return scene;
}

} // namespace eng
