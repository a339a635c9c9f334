/*
 * Shows a picture that runs a handler when tapped. Touches set pressed_, look() turns the flags
 * into one of three looks, and draw() picks the matching picture or shades the normal one. A
 * release over the button reaches the handler through activate(). A finger that moves past
 * kTapSlop is offered to the enclosing ScrollView through list_, and the press ends once that
 * tracks it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

constexpr Color kPressedShade{205, 205, 215};
constexpr Color kDisabledShade{135, 135, 150};
constexpr Color kDisabledChildShade{215, 215, 222};
constexpr float kCaptionMargin = 10;

} // namespace

Button::Button() {
    setAnchor({0.5F, 0.5F});
    takeTouches(kMenuTouchPriority);
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = eng::create<Button>();
    button->setPictures(normal, pressed, disabled);
    return button;
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    names_ = {normal, pressed, disabled};
    for (std::size_t i = 0; i < names_.size(); ++i)
        pictures_[i] = pictures().get(names_[i]);
    if (!stretched_)
        setSize(pictures_[Normal].size());
}

void Button::stretch(Size size, std::optional<Insets> insets) {
    stretched_ = true;
    insets_ = insets;
    setSize(size);
}

// The handler, its name and the enabled and selected flags stay this button's own. The size is set
// before caption() is called, because a new label takes its width limit and place from it.
void Button::copyLook(const Button& other) {
    names_ = other.names_;
    pictures_ = other.pictures_;
    insets_ = other.insets_;
    stretched_ = other.stretched_;
    setSize(other.size());
    if (const Label* model = other.caption_) {
        caption()->setStyle(model->style());
        caption_->setText(model->text());
        caption_->setColor(model->color());
        caption_->setPosition(model->position());
    }
}

Label* Button::caption() {
    if (!caption_) {
        caption_ = addAt(eng::create<Label>(), size().middle());
        // Worked out once, on first use: a button 200 wide gives its caption 180.
        caption_->setMaxWidth(width() - 2 * kCaptionMargin);
    }
    return caption_;
}

void Button::setCaption(const std::string& text) {
    caption()->setText(text);
}

void Button::activate() {
    if (!enabled_ || !handler_)
        return;
    // The handler may remove the button from the scene, and this keeps it alive until the call
    // returns.
    const Hold hold(this);
    // A copy, as the handler may give the button another.
    const auto handler = handler_;
    handler(this);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling drops a press in progress, so the coming release does not count as a tap.
    pressed_ = pressed_ && enabled;
}

void Button::onEnter() {
    if (dynamic_cast<Menu*>(parent()))
        setTouchEnabled(false);
}

bool Button::onTouchBegan(const Touch& touch) {
    pressed_ = enabled_ && isHit(touch.location);
    if (pressed_)
        list_.cancelled(touch);
    return pressed_;
}

void Button::onTouchMoved(const Touch& touch) {
    // The list is given the starting point as the current one, so it tests and measures from where
    // the finger came down. The real position follows in moved().
    if (!list_.isTracking() && touch.distanceFromStart() > kTapSlop)
        list_.began({touch.id, touch.start, touch.start, touch.start}, {ancestor<ScrollView>()});
    pressed_ = enabled_ && !list_.isTracking() && isHit(touch.location);
    list_.moved(touch);
}

void Button::onTouchEnded(const Touch& touch) {
    // Cleared before activate(), so the handler already finds the button released.
    const bool tapped = std::exchange(pressed_, false) && isHit(touch.location);
    list_.ended(touch);
    if (tapped)
        activate();
}

void Button::onTouchCancelled(const Touch& touch) {
    pressed_ = false;
    list_.cancelled(touch);
}

Button::Look Button::look() const {
    // Selection wins over disabling: a selected tab that is disabled still looks pressed, and its
    // children are not darkened.
    if (pressed_ || selected_)
        return Pressed;
    return enabled_ ? Normal : Disabled;
}

Color Button::childTint() const {
    return look() == Disabled ? Node::childTint() * kDisabledChildShade : Node::childTint();
}

void Button::draw(Canvas& canvas, const Pen& pen) {
    const Look current = look();
    const bool drawn = static_cast<bool>(pictures_[current]);
    const Picture& picture = pictures_[drawn ? current : Normal];
    const Pen shaded{pen.transform,
                     drawn ? pen.tint : pen.tint * (current == Pressed ? kPressedShade : kDisabledShade)};
    if (stretched_)
        canvas.drawSliced(shaded, picture, insets_.value_or(defaultInsets(picture)), {{}, size()});
    else
        canvas.draw(shaded, picture, {size().middle() - picture.size().middle(), picture.size()});
}

Menu::Menu() {
    takeTouches(kMenuTouchPriority);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // Goes from the last child to the first, so of two overlapping buttons the later one gets the
    // touch.
    for (auto child = children().rbegin(); child != children().rend(); ++child)
        if (button_.began(touch, {dynamic_cast<Button*>(child->get())}))
            return true;
    return false;
}

} // namespace eng
