/*
 * Passes text and keys to the focused input, and does nothing when there is none or it has been
 * destroyed. A Hold keeps the input alive where its reaction might drop it.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Service.h"
#include "engine/ui/TextInput.h"

namespace eng {

Keyboard& keyboard() {
    return service<Keyboard>();
}

// focused_ changes before either input is told, so both see the new state in focusChanged().
void Keyboard::focus(TextInput* input) {
    TextInput* before = focused_;
    if (before == input)
        return;
    const Hold holdBefore(before);
    const Hold holdNext(input);
    focused_ = input;
    if (before)
        before->focusChanged(false);
    if (input)
        input->focusChanged(true);
}

void Keyboard::type(const std::string& text) {
    if (const Hold hold(focused_); focused_)
        focused_->insert(text);
}

void Keyboard::compose(const std::string& text) {
    if (focused_)
        focused_->setComposition(text);
}

void Keyboard::backspace() {
    if (const Hold hold(focused_); focused_)
        focused_->eraseLast();
}

void Keyboard::enter() {
    if (const Hold hold(focused_); focused_)
        focused_->pressReturn();
}

} // namespace eng
