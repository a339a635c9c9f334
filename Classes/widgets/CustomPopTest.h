#pragma once

#include "widgets/ModalPanel.h"

/// The message box's layouts: the usual one, and a tall one for an event's description.
enum class BoxLayout { Plain, Description };

class CustomPopTestLayer : public ModalPanel {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/tishi2.ccbi", "simple_tishi"};
    static constexpr ScreenLayout kDescriptionLayout{"ccb/out_ccb/tishi.ccbi", "simple_tishi"};

    CustomPopTestLayer() : ModalPanel(priority::kMessageBox) {}

    void showInfo(const std::string& text, const std::string& title, BoxButtons buttons);

private:
    void onEnter() override;
    void finish(const eng::Callback& action) override;
};
using CustomPopTestLoader = eng::LoaderOf<CustomPopTestLayer>;

/// The game's one message box, above everything in the running scene. Its texts are already looked up. A press closes
/// the box and then runs the button's action, which may show the next box.
class CustomPopTest : public ScreenHost<CustomPopTestLayer, CustomPopTest> {
public:
    /// One button, or three. These refill the open box, if there is one, which keeps its layout.
    static void show(const std::string& text, const std::string& title, BoxButton centre,
                     BoxLayout layout = BoxLayout::Plain);
    static void show(const std::string& text, const std::string& title, BoxButton left, BoxButton centre,
                     BoxButton right, BoxLayout layout = BoxLayout::Plain);
    /// Two buttons, always in a new box.
    static void show(const std::string& text, const std::string& title, BoxButton left, BoxButton right,
                     BoxLayout layout = BoxLayout::Plain);
    /// Closes the open box, if any, without running an action.
    static void closeTip();
    /// Null when there is none.
    static CustomPopTest* openBox();

    explicit CustomPopTest(BoxLayout layout = BoxLayout::Plain) : layout_(layout) {}
    bool init() override;

private:
    BoxLayout layout_;
};

/// A text with an OK button.
void showNotice(const std::string& text, eng::Callback onOk = {}, const std::string& title = {});
/// A question with a No button, which only closes the box, and an OK button.
void showConfirm(const std::string& text, eng::Callback onOk, const std::string& title = {});
/// A long text in the tall box.
void showDescription(const std::string& text);
