/*
 * Shows a message box over the running scene. The ways of opening one all end in present(), which
 * refills the box that is already open there or else adds a new one, so that two messages do not
 * lie on top of each other. The shared state is a weak reference to the latest box, which
 * present(), openBox() and closeTip() go by.
 */
#include "widgets/CustomPopTest.h"

#include "TextLookup.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kBoxZ = 99999;

struct LatestBox {
    eng::Weak<CustomPopTest> box;
};

eng::Weak<CustomPopTest>& latestBox() {
    return eng::service<LatestBox>().box;
}

// The layout counts just for a new box; one that is already open keeps its own and gets the new
// text, title and buttons.
void present(const std::string& text, const std::string& title, BoxButtons buttons, BoxLayout layout) {
    if (!CustomPopTest::openBox()) {
        // One that was left in a covered scene would come back with that scene, as a second box.
        CustomPopTest::closeTip();
        if (eng::Scene* scene = eng::director().runningScene())
            latestBox() = scene->addChild(eng::create<CustomPopTest>(layout), kBoxZ);
    }
    // Asked again because there may still be no box: without a running scene none is added, and
    // the message is dropped.
    if (CustomPopTest* box = CustomPopTest::openBox())
        box->layer()->showInfo(text, title, std::move(buttons));
}

BoxButton okButton(eng::Callback action) {
    return {getConfigOfchinese("btn_ok"), std::move(action)};
}

} // namespace

void CustomPopTestLayer::showInfo(const std::string& text, const std::string& title, BoxButtons buttons) {
    content()->setText(text);
    fill(title, std::move(buttons));
}

void CustomPopTestLayer::onEnter() {
    // On a tall window the menus' scenes hang from the top, while the battle's is centred.
    setPosition(parent()->toLocal(eng::director().windowSize().middle()) - kDesignSize.middle());
}

// Closes first, so that a box opened by the action is a new one and is not closed along with this
// one.
void CustomPopTestLayer::finish(const eng::Callback& action) {
    CustomPopTest::closeTip();
    action();
}

bool CustomPopTest::init() {
    return load(layout_ == BoxLayout::Plain ? CustomPopTestLayer::kLayout : CustomPopTestLayer::kDescriptionLayout);
}

void CustomPopTest::show(const std::string& text, const std::string& title, BoxButton centre, BoxLayout layout) {
    show(text, title, {}, std::move(centre), {}, layout);
}

void CustomPopTest::show(const std::string& text, const std::string& title, BoxButton left, BoxButton centre,
                         BoxButton right, BoxLayout layout) {
    present(text, title, {std::move(left), std::move(centre), std::move(right)}, layout);
}

void CustomPopTest::show(const std::string& text, const std::string& title, BoxButton left, BoxButton right,
                         BoxLayout layout) {
    // Closing first means that this form gets a new box instead of refilling an open one, and so
    // gets the layout it asks for.
    closeTip();
    show(text, title, std::move(left), {}, std::move(right), layout);
}

void CustomPopTest::closeTip() {
    // The exchange clears the reference before the box is removed; with no box there is nothing to
    // do.
    if (CustomPopTest* box = std::exchange(latestBox(), nullptr))
        box->removeFromParent();
}

// A box whose scene is not running counts as not open, though the reference still leads to it.
// present() relies on this to clear it away.
CustomPopTest* CustomPopTest::openBox() {
    CustomPopTest* box = latestBox();
    return box && box->isRunning() ? box : nullptr;
}

void showNotice(const std::string& text, eng::Callback onOk, const std::string& title) {
    CustomPopTest::show(text, title, okButton(std::move(onOk)));
}

void showConfirm(const std::string& text, eng::Callback onOk, const std::string& title) {
    // The refusing button has an action that does nothing, since finish() already closes the box.
    CustomPopTest::show(text, title, {getConfigOfchinese("btn_no"), [] {}}, okButton(std::move(onOk)));
}

void showDescription(const std::string& text) {
    CustomPopTest::show(text, {}, okButton({}), BoxLayout::Description);
}
