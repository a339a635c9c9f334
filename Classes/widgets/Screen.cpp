/*
 * Holds the small helpers that screens share for closing, tall windows, placing nodes like a
 * model, the pulse and the button sounds.
 */
#include "widgets/Screen.h"

#include "PlayerMgr.h"

void closeScreen(eng::Layer* content) {
    // The content's parent is its host, and removing that takes both off the screen.
    if (eng::Node* host = content->parent())
        host->removeFromParent();
}

float screenOffset() {
    return PlayerMgr::GetInstance()->getScreenDv();
}

void shiftDown(std::initializer_list<eng::Node*> nodes, float share) {
    // The move is relative, so calls add up. With an offset of 100 and a share of 0.5, a node goes
    // down by 50.
    for (eng::Node* node : nodes)
        node->moveBy({0, -screenOffset() * share});
}

void copyPlacement(eng::Node& node, const eng::Node& model, eng::Vec2 origin) {
    node.setPosition(model.position() - origin);
    node.setAnchor(model.anchor());
    node.setScale(model.scaleX(), model.scaleY());
    node.setRotation(model.rotation());
}

eng::Label* labelLike(const eng::Label* model, std::string text, eng::Vec2 origin) {
    auto* label = eng::Label::create(std::move(text), model->style());
    // The style does not bring the colour along, so it is set separately.
    label->setColor(model->color());
    return placeLike(label, model, origin);
}

eng::Sprite* spriteLike(const eng::Node* model, const std::string& picture, eng::Vec2 origin) {
    return placeLike(eng::Sprite::create(picture), model, origin);
}

eng::Action pulse() {
    // One beat lasts 0.6 seconds. The scales are absolute, so a node of another scale ends up at
    // 1.
    return act::forever(act::sequence({act::delay(0.2F), act::scaleTo(0.2F, 0.9F), act::scaleTo(0.2F, 1)}));
}

void playClick() {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_OK);
}

void playCancel() {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_CANCEL);
}
