/*
 * Runs a message box's three buttons. fill() gives each slot its caption and action, and a slot
 * without an action stays hidden and ignores presses. A press empties its slot, turns the panel's
 * touches off and passes the action to finish(), which decides when it runs.
 */
#include "widgets/ModalPanel.h"

#include <algorithm>

void ModalPanel::bind(eng::Binder& layout) {
    layout.member("cancel", slots_[Left].button);
    layout.member("sure1", slots_[Centre].button);
    layout.member("sure2", slots_[Right].button);
    layout.member("label_cancel", slots_[Left].caption);
    layout.member("label_sure1", slots_[Centre].caption);
    layout.member("label_sure2", slots_[Right].caption);
    layout.member("label_title", title_);
    layout.member("label_content", content_);
    layout.optionalMember("titlePlate", titlePlate_);
    layout.button("cancel", this, &ModalPanel::clickLeftBtn);
    layout.button("sure1", this, &ModalPanel::clickCenterBtn);
    layout.button("sure2", this, &ModalPanel::clickRightBtn);
}

void ModalPanel::fill(const std::string& title, BoxButtons buttons) {
    title_->setText(title);
    if (titlePlate_)
        titlePlate_->setVisible(!title.empty());

    // When no button has an action, the centre one gets an action that does nothing, since
    // otherwise all three would be hidden.
    if (std::none_of(buttons.begin(), buttons.end(), [](const BoxButton& button) { return bool(button.action); }))
        buttons[Centre].action = [] {};
    for (const Place place : {Left, Centre, Right}) {
        Slot& slot = slots_[place];
        slot.action = std::move(buttons[place].action);
        slot.caption->setText(buttons[place].caption);
        slot.caption->setVisible(bool(slot.action));
        slot.button->setVisible(bool(slot.action));
    }
}

bool ModalPanel::onTouchBegan(const eng::Touch& touch) {
    tracked_.began(touch, {slots_[Left].button, slots_[Centre].button, slots_[Right].button});
    // The touch is taken even where it meets no button.
    return true;
}

void ModalPanel::press(Place place) {
    // The box may have been refilled, without this button, while the finger was on it.
    if (!slots_[place].action)
        return;
    playClick();
    setTouchEnabled(false);
    // The action leaves its slot before it runs, so one that refills this box cannot overwrite
    // itself while running.
    finish(std::exchange(slots_[place].action, {}));
}
