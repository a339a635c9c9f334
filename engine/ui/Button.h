#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Layer.h"

namespace eng {

class Label;

/// A picture to tap, anchored at its middle. It takes its own touches at kMenuTouchPriority, unless it lies in a Menu;
/// a layer may also forward touches to it. A drag that starts on a button in a list scrolls the list.
class Button : public Node {
public:
    Button();
    /// Without a pressed or a disabled picture the normal one is shaded.
    static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});

    /// The button takes the size of the normal picture, unless it is stretched.
    void setPictures(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});
    [[nodiscard]] const std::string& pictureName() const { return names_[0]; }
    /// Stretches the middle of the pictures to the size.
    void stretch(Size size, std::optional<Insets> insets = {});
    /// Takes over another button's pictures, size and caption, for building rows from a template.
    void copyLook(const Button& other);

    /// The label in the button's middle, made on first use.
    Label* caption();
    void setCaption(const std::string& text);

    /// The button and its ancestors are held during the call.
    void setHandler(std::function<void(Button*)> handler) { handler_ = std::move(handler); }
    /// The handler takes the button (as a Button* or a Node*), or nothing.
    template <class T, class Handler>
    void onTap(T* target, Handler handler) {
        setHandler(weakCall(target, handler));
    }
    /// The name under which a layout offers the button to be bound.
    [[nodiscard]] const std::string& handlerName() const { return handlerName_; }
    void setHandlerName(std::string name) { handlerName_ = std::move(name); }
    /// As if it had been tapped.
    void activate();

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Keeps the pressed look, enabled or not: the current one of a row of tabs.
    void setSelected(bool selected) { selected_ = selected; }
    [[nodiscard]] bool isPressed() const { return pressed_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override { pressed_ = false; }
    void draw(Canvas& canvas, const Pen& pen) override;
    [[nodiscard]] Color childTint() const override;

private:
    enum Look { Normal, Pressed, Disabled };
    [[nodiscard]] Look look() const;

    std::array<std::string, 3> names_;
    std::array<Picture, 3> pictures_;
    std::optional<Insets> insets_;
    Weak<Label> caption_;
    std::function<void(Button*)> handler_;
    std::string handlerName_;
    TouchForwarder list_;
    bool stretched_ = false;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
};

/// Takes the touches for the buttons directly in it, so that they share one priority and are switched off together.
class Menu : public Layer {
public:
    Menu();
    static Menu* create() { return eng::create<Menu>(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { button_.moved(touch); }
    void onTouchEnded(const Touch& touch) override { button_.ended(touch); }
    void onTouchCancelled(const Touch& touch) override { button_.cancelled(touch); }

private:
    TouchForwarder button_;
};

} // namespace eng
