/*
 * Chooses a badge's picture by its count: 7 takes cishu_7.png, and 10 and above share cishu_n.png.
 * At 0 or below the sprite is hidden and keeps its former picture.
 */
#include "widgets/CountBadge.h"

#include "base/Format.h"

void showCount(eng::Sprite* badge, int count) {
    constexpr int kLargestDigit = 9;
    badge->setVisible(count > 0);
    if (count > kLargestDigit)
        badge->setPicture("ccbResources/out_ui/cishu_n.png");
    else if (count > 0)
        badge->setPicture(formatText("ccbResources/out_ui/cishu_%d.png", count));
}

eng::Sprite* countBadge(int count) {
    auto* badge = eng::Sprite::create();
    showCount(badge, count);
    return badge;
}
