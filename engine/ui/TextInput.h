#pragma once

#include "engine/text/Label.h"

namespace eng {

class NineSlice;

/// A box to type into, anchored at its middle. A tap on it takes the keyboard, a tap elsewhere gives it up. It takes
/// its own touches at kMenuTouchPriority; a layer may also forward touches to it.
class TextInput : public Node {
public:
    enum class Lines { One, Wrapped };

    explicit TextInput(Size size = {}, Lines lines = Lines::One);
    /// An edit box: one line that scrolls sideways, on a nine-slice background unless that name is empty.
    static TextInput* createBox(Size size, const std::string& background);
    /// A text field: wrapped from the top left, with line breaks and without a background.
    static TextInput* createField(Size size);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setPlaceholder(std::string text);
    void setPlaceholderColor(Color color);
    void setFont(Font font);
    void setTextColor(Color color);
    void setAlign(Align align);
    /// In characters; 0 for no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    /// Only digits can be typed.
    void setNumeric(bool numeric) { numeric_ = numeric; }

    /// Called when the return key is pressed in an edit box.
    void setOnReturn(Callback callback) { onReturn_ = std::move(callback); }

    void focus();
    void unfocus();
    [[nodiscard]] bool hasFocus() const;

    bool onTouchBegan(const Touch& touch) override;

protected:
    void onExit() override { unfocus(); }

private:
    friend class Keyboard;

    void insert(const std::string& text);
    void eraseLast();
    void pressReturn();
    void setComposition(const std::string& text);
    void focusChanged(bool focused);
    void arrange();

    Lines lines_;
    Ref<Node> viewport_;
    Ref<Label> label_;
    Ref<Node> caret_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Color textColor_ = kWhite;
    Color placeholderColor_{160, 160, 176};
    Align align_ = Align::Left;
    int maxLength_ = 0;
    bool numeric_ = false;
    Callback onReturn_;
};

} // namespace eng
