/*
 * Forwards a touch to the button it begins on and closes the popup when that touch ends. A button
 * that fires stores its tag as the order.
 */
#include "widgets/SortPopup.h"

void SortPopup::bindOrders(eng::Binder& layout, std::initializer_list<const char*> members) {
    for (const char* member : members)
        layout.member(member, buttons_.emplace_back());
    layout.button("paixuselect", this, &SortPopup::choose);
}

void SortPopup::onLoaded() {
    shiftDown({this}, 0.5F);
    // Ahead of the buttons, so that a touch that slips off one still ends the popup.
    takeTouches(priority::kPopup);
}

bool SortPopup::onTouchBegan(const eng::Touch& touch) {
    for (eng::Button* button : buttons_)
        if (touched_.began(touch, {button}))
            break;
    // The touch is claimed even beside the buttons, so that its end arrives and closes the popup.
    return true;
}

void SortPopup::onTouchEnded(const eng::Touch& touch) {
    touched_.ended(touch);
    closeScreen(this);
}

void SortPopup::choose(const eng::Node* button) {
    playClick();
    storeOrder(button->tag());
    closeScreen(this);
    if (onChosen_)
        onChosen_();
}
