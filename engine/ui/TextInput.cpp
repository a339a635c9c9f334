/*
 * Edits text at its end, on one line or wrapped, for whichever input the keyboard has in focus.
 * text_ holds what has been entered and composition_ what is still being composed, shown behind
 * it. Changes to either, to the look or to the focus end in arrange(), which sets the label anew
 * and places the caret after the last line. The focus itself is kept by keyboard(), not here.
 */
#include "engine/ui/TextInput.h"

#include "engine/Platform.h"
#include "engine/core/Utf8.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace eng {
namespace {

constexpr float kBoxPadding = 12;
constexpr float kCaretWidth = 2;
/// Room round the text for its outline.
constexpr float kTextMargin = 3;

} // namespace

TextInput::TextInput(Size size, Lines lines)
    : lines_(lines), viewport_(makeRef<Node>()), label_(makeRef<Label>()), caret_(makeRef<ColorLayer>(kWhite)) {
    Node::setSize(size);
    setAnchor({0.5F, 0.5F});
    takeTouches(kMenuTouchPriority);
    const float padding = lines == Lines::One ? kBoxPadding : 0;
    // A one-line input 200 wide gets a viewport of 176, and arrange() leaves its text 170 after
    // the margins.
    viewport_->setSize({size.width - 2 * padding, size.height});
    viewport_->setClipping(true);
    addAt(viewport_.get(), {padding, 0});
    label_->setAnchor({0, 1});
    if (lines == Lines::Wrapped)
        label_->setSize({size.width - 2 * kTextMargin, 0});
    caret_->setVisible(false);
    viewport_->addChild(label_);
    viewport_->addChild(caret_);
}

TextInput* TextInput::createBox(Size size, const std::string& background) {
    auto* input = eng::create<TextInput>(size, Lines::One);
    if (!background.empty())
        input->addAt(NineSlice::create(background, size), size.middle(), -1);
    return input;
}

TextInput* TextInput::createField(Size size) {
    return eng::create<TextInput>(size, Lines::Wrapped);
}

void TextInput::setText(const std::string& text) {
    // The limit counts characters, not bytes, and 0 means none. The composition is not counted.
    text_ = maxLength_ > 0 ? std::string(utf8::first(text, maxLength_)) : text;
    arrange();
}

void TextInput::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    arrange();
}

void TextInput::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    arrange();
}

void TextInput::setFont(Font font) {
    TextStyle style = label_->style();
    style.font = std::move(font);
    label_->setStyle(std::move(style));
    arrange();
}

void TextInput::setTextColor(Color color) {
    // Stored rather than given to the label, whose colour switches between this and the
    // placeholder's.
    textColor_ = color;
    arrange();
}

void TextInput::setAlign(Align align) {
    align_ = align;
    arrange();
}

void TextInput::focus() {
    keyboard().focus(this);
}

void TextInput::unfocus() {
    // Without this check, an input that is not in focus would take the keyboard away from another
    // one.
    if (hasFocus())
        keyboard().focus(nullptr);
}

bool TextInput::hasFocus() const {
    return keyboard().focused() == this;
}

bool TextInput::onTouchBegan(const Touch& touch) {
    const bool inside = isHit(touch.location);
    if (inside)
        focus();
    else
        unfocus();
    // A touch outside gives up the focus but is not claimed.
    return inside;
}

void TextInput::insert(const std::string& text) {
    std::string printable = text;
    // Read as unsigned, the bytes of non-ASCII characters lie above the space and are kept; as
    // negative values they would be dropped as control characters.
    std::erase_if(printable, [this](unsigned char c) { return c < ' ' && !(c == '\n' && lines_ == Lines::Wrapped); });
    if (numeric_)
        std::erase_if(printable, [](char c) { return c < '0' || c > '9'; });
    // Cleared before setText() arranges the label, or the finished text would show together with
    // its composition.
    composition_.clear();
    setText(text_ + printable);
}

void TextInput::eraseLast() {
    setText(std::string(utf8::withoutLast(text_)));
}

void TextInput::pressReturn() {
    if (lines_ == Lines::Wrapped) {
        insert("\n");
        return;
    }
    // The focus goes first, so that onReturn_ can give it to another input.
    unfocus();
    if (onReturn_)
        onReturn_();
}

void TextInput::setComposition(const std::string& text) {
    composition_ = text;
    arrange();
}

void TextInput::focusChanged(bool focused) {
    // An unfinished composition is dropped, not added to the text. arrange() asks hasFocus(), so
    // the keyboard must have switched before it calls this.
    composition_.clear();
    caret_->stopActions();
    caret_->setVisible(focused);
    if (focused)
        caret_->run(act::forever(act::sequence({act::show(), act::delay(0.5F), act::hide(), act::delay(0.5F)})));
    arrange();
}

void TextInput::arrange() {
    const std::string typed = text_ + composition_;
    const bool hinting = typed.empty() && !hasFocus();
    const Size room(viewport_->width() - 2 * kTextMargin, viewport_->height());
    label_->setText(hinting ? placeholder_ : typed);
    label_->setColor(hinting ? placeholderColor_ : textColor_);
    // Typed text gets no limit, as it may outgrow the box and slide.
    label_->setMaxWidth(hinting ? room.width : 0);
    label_->setAlign(align_, VAlign::Top);

    // Text that outgrows the box moves so that its end, where the caret is, stays in sight.
    const float alignment = leftShare(align_);
    const Size text = label_->size();
    const float spare = room.width - text.width;
    // With room for 170, text 200 wide starts at 3 - 30 = -27 and ends at 173, just inside the
    // viewport of 176. Wrapped text taller than the room has its top at its own height, which puts
    // its last line at the bottom.
    label_->setPosition({kTextMargin + (spare < 0 ? spare : spare * alignment),
                         lines_ == Lines::One ? (room.height + text.height) / 2 : std::max(room.height, text.height)});

    Fonts& fonts = *platform().fonts;
    const Font& font = label_->style().font;
    const float lastLine = fonts.width(label_->lines().back(), font);
    caret_->setColor(textColor_);
    caret_->setSize({kCaretWidth, fonts.lineHeight(font)});
    // Shorter last lines are shifted by the alignment: in text 120 wide with a share of 0.5, a
    // last line of 40 puts the caret at 40 + 40 = 80.
    caret_->setPosition(label_->position() + Vec2((text.width - lastLine) * alignment + lastLine, -text.height));
}

} // namespace eng
