#include "help/HelpCnt.h"

void HelpCntgLayer::bind(eng::Binder& layout) {
    layout.member("label_title", title_);
    layout.member("label_doc", text_);
    layout.member("button_1", closeArea_);
}

void HelpCntgLayer::onLoaded() {
    shiftDown({this}, 0.5F);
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
