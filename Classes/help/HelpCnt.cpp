#include "help/HelpCnt.h"

void HelpCntgLayer::bind(eng::Binder& layout) {
    layout.member("label_title", title_);
    layout.member("label_doc", text_);
    layout.member("button_1", closeArea_);
    layout.member("colorLayer", shade_);
}

void HelpCntgLayer::onLoaded() {
    // The page stays where the layout has it; only its shade follows the foot of a tall window.
    shiftDown({shade_});
    takeTouches(priority::kPopup - 1);
}

void HelpCntgLayer::setHelpCnt(std::string title, std::string text) {
    title_->setText(std::move(title));
    text_->setText(std::move(text));
}

bool HelpCntgLayer::onTouchBegan(const eng::Touch& touch) {
    if (closeArea_->isHit(touch.location)) {
        playClick();
        closeScreen(this);
    }
    return true;
}
