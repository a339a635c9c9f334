#pragma once

#include "widgets/Screen.h"
#include "widgets/heroItem.h"

/// Builds one row of a list, or one cell of a grid, from the layout's hidden templates. Every piece takes the place,
/// anchor, scale and rotation of its model, which is either a child of the template row or stands beside it in the
/// layout. It takes the model's member name too, so that tests can find it. Pieces are drawn in the order of adding.
class Row {
public:
    /// `node` is what the pieces are added to; its origin stands for the lower left corner of `templateRow`.
    Row(eng::Node* node, const eng::Node* templateRow) : node_(node), template_(templateRow) {}

    /// The picture in the place of the template row, with copies of those of its children that are no members: the
    /// captions and plates that every row has.
    eng::Sprite* background(const std::string& picture);

    eng::Label* label(const eng::Label* model, std::string text);
    eng::Label* label(const eng::Label* model, int number) { return label(model, std::to_string(number)); }
    /// In the look of the model, but in the middle of the row, wherever the model stands.
    eng::Label* centredLabel(const eng::Label* model, std::string text);
    eng::Sprite* sprite(const eng::Node* model, const std::string& picture);
    /// With the model's pictures and caption. The action may capture the screen's `this`.
    eng::Button* button(const eng::Button* model, eng::Callback action);
    /// An empty icon cell, to be filled.
    heroItem* icon(const eng::Node* model) { return add(heroItem::create(), model); }
    /// A label, a picture or a group of them, just as the layout has it.
    eng::Node* copy(const eng::Node* model);

    /// Any node in the place of a model.
    template <class T>
    T* add(T* piece, const eng::Node* model) {
        place(*piece, *model);
        return piece;
    }

    [[nodiscard]] eng::Node* node() const { return node_; }
    /// The tag of what background() has made.
    static constexpr int kBackgroundTag = 880;

private:
    void place(eng::Node& piece, const eng::Node& model);

    eng::Node* node_;
    const eng::Node* template_;
};

/// Outside a list: adds a node to the parent of a placeholder, in the placeholder's place.
template <class T>
T* addBeside(T* node, const eng::Node* placeholder) {
    if (eng::Node* parent = placeholder->parent())
        parent->addChild(placeLike(node, placeholder), placeholder->z());
    return node;
}
