/*
 * Builds list rows by cloning hidden template nodes. The public methods that make a piece end in
 * place(), which gives it the model's placement and name and adds it to the row's node. The copy
 * functions above them clone a model's look and its children, and leave the placement of the
 * topmost copy to the caller.
 */
#include "widgets/Row.h"

namespace {

eng::Node* bareCopyOf(const eng::Node& model) {
    if (const auto* label = dynamic_cast<const eng::Label*>(&model))
        return eng::Label::create(label->text(), label->style());
    if (const auto* stretched = dynamic_cast<const eng::NineSlice*>(&model)) {
        auto* copy = eng::NineSlice::create(stretched->pictureName(), model.size());
        copy->setInsets(stretched->insets());
        return copy;
    }
    // A model of any other type becomes a plain node of the same size, which still carries copies
    // of its children.
    const auto* sprite = dynamic_cast<const eng::Sprite*>(&model);
    eng::Node* copy = sprite ? eng::Sprite::create(sprite->pictureName()) : eng::Node::create();
    copy->setSize(model.size());
    return copy;
}

eng::Node* copyOf(const eng::Node& model) {
    eng::Node* copy = bareCopyOf(model);
    copy->setColor(model.color());
    copy->setOpacity(model.opacity());
    for (const eng::Node* child : model.children())
        copy->addChild(placeLike(copyOf(*child), child), child->z());
    return copy;
}

} // namespace

eng::Sprite* Row::background(const std::string& picture) {
    eng::Sprite* back = sprite(template_, picture);
    back->setTag(kBackgroundTag);
    for (const eng::Node* child : template_->children())
        if (child->name().empty())
            copy(child);
    return back;
}

eng::Label* Row::label(const eng::Label* model, std::string text) {
    return add(labelLike(model, std::move(text)), model);
}

eng::Label* Row::centredLabel(const eng::Label* model, std::string text) {
    eng::Label* centred = label(model, std::move(text));
    // Has to follow label(), which has just set the model's anchor and position. The row's node
    // needs its size by now.
    centred->setAnchor({0.5F, 0.5F});
    centred->setPosition(node_->size().middle());
    return centred;
}

eng::Sprite* Row::sprite(const eng::Node* model, const std::string& picture) {
    return add(eng::Sprite::create(picture), model);
}

eng::Button* Row::button(const eng::Button* model, eng::Callback action) {
    auto* button = eng::create<eng::Button>();
    button->copyLook(*model);
    button->setHandler([action = std::move(action)](eng::Button*) { action(); });
    return add(button, model);
}

eng::Node* Row::copy(const eng::Node* model) {
    return add(copyOf(*model), model);
}

void Row::place(eng::Node& piece, const eng::Node& model) {
    // Models inside the template already have row coordinates. The template itself and nodes
    // beside it use the layout's, so the template's corner is subtracted: with the corner at (20,
    // 350), a model at (320, 400) goes to (300, 50).
    const bool inside = &model != template_ && template_->encloses(&model);
    copyPlacement(piece, model, inside ? eng::Vec2() : template_->bounds().origin());
    piece.setName(model.name());
    node_->addChild(&piece);
}
