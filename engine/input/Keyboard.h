#pragma once

#include "engine/core/Object.h"

#include <string>

namespace eng {

class TextInput;

/// Carries typed text to the input that has the focus.
class Keyboard {
public:
    /// Null takes the focus away.
    void focus(TextInput* input);
    /// The host keeps text entry switched on while there is one.
    [[nodiscard]] TextInput* focused() const { return focused_.get(); }

    void type(const std::string& text);
    /// What the input method shows before it is typed for good.
    void compose(const std::string& text);
    void backspace();
    void enter();

private:
    Weak<TextInput> focused_;
};

Keyboard& keyboard();

} // namespace eng
