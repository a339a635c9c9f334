#pragma once

#include "widgets/Screen.h"

/// One button of a message box. A box can outlive whoever showed it, so make the action with eng::weakCall.
struct BoxButton {
    std::string caption;
    eng::Callback action;
};

/// Left, centre and right. Those with an action are shown; when none has one, the centre one is, and only closes.
using BoxButtons = std::array<BoxButton, 3>;

/// What both message boxes are: a title, a text and up to three buttons, keeping every touch from what lies below.
class ModalPanel : public eng::Layer {
public:
    void bind(eng::Binder& layout) override;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override { tracked_.moved(touch); }
    void onTouchEnded(const eng::Touch& touch) override { tracked_.ended(touch); }
    void onTouchCancelled(const eng::Touch& touch) override { tracked_.cancelled(touch); }

protected:
    explicit ModalPanel(int touchPriority) { takeTouches(touchPriority); }

    void fill(const std::string& title, BoxButtons buttons);
    [[nodiscard]] eng::Label* content() const { return content_; }
    /// Closes the panel and runs the pressed button's action, in the order that the kind of box wants.
    virtual void finish(const eng::Callback& action) = 0;

private:
    enum Place { Left, Centre, Right };
    struct Slot {
        eng::Ref<eng::Button> button;
        eng::Ref<eng::Label> caption;
        eng::Callback action;
    };

    void clickLeftBtn() { press(Left); }
    void clickCenterBtn() { press(Centre); }
    void clickRightBtn() { press(Right); }
    void press(Place place);

    std::array<Slot, 3> slots_;
    eng::Ref<eng::Label> title_;
    eng::Ref<eng::Label> content_;
    eng::Ref<eng::Node> titlePlate_;
    eng::TouchForwarder tracked_;
};
