/*
 * Builds the pieces that shop rows have in common: a framed picture, a buy button with its
 * caption, and the templates of a goods row, looked up by their names in the layout.
 */
#include "shop/ShopRow.h"

void addFramedPicture(Row& row, const eng::Node* model, const std::string& picture, eng::Vec2 anchor) {
    eng::Sprite* frame = row.sprite(model, "ccbResources/out_ui/m_icon.png");
    // The picture is a child of the frame, so it is placed in the frame's own coordinates.
    if (eng::pictures().find(picture))
        frame->addAt(eng::Sprite::create(picture), frame->size().middle())->setAnchor(anchor);
}

eng::Button* addBuyButton(Row& row, const eng::Button* model, const eng::Label* caption, int tag, eng::Callback buy) {
    eng::Button* button = row.button(model, std::move(buy));
    button->setTag(tag);
    row.copy(caption);
    return button;
}

void GoodsRow::bind(eng::Binder& layout) {
    layout.member("shangpin_01", icon);
    layout.member("label_shopName", name);
    layout.member("label_shuijing01", price);
    layout.member("label_count", held);
    layout.member("label_cd", time);
    layout.member("goumai_01", buy);
    layout.member("label_shop", buyCaption);
}
