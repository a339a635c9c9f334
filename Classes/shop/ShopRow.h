#pragma once

#include "widgets/Row.h"

/// An icon frame in the model's place, with the picture in its middle. The server decides what is on sale, so a picture
/// that the pack lacks only leaves the frame empty.
void addFramedPicture(Row& row, const eng::Node* model, const std::string& picture, eng::Vec2 anchor = {0.5F, 0.5F});

/// A row's buy button with its caption. The tag says what it buys.
eng::Button* addBuyButton(Row& row, const eng::Button* model, const eng::Label* caption, int tag, eng::Callback buy);

/// The templates of a row that tells how many of its goods the player holds, and a time (the layout piece `goodsShop`).
struct GoodsRow {
    eng::Ref<eng::Node> icon;
    eng::Ref<eng::Label> name, price, held, time, buyCaption;
    eng::Ref<eng::Button> buy;

    void bind(eng::Binder& layout);
};
