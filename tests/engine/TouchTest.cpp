/*
 * Sends touches and typed text through the engine and checks who answers, and in which order.
 * Listeners write what they receive into the fixture's event list; buttons and the text input do
 * so through the handlers they are given. Lower priorities are served first, whatever the z order,
 * and a swallowing node that takes a touch keeps it from those after it.
 */
#include "engine/input/Keyboard.h"
#include "engine/ui/TextInput.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

// Takes each touch offered to it and logs its beginning, its moves and its cancelling. An ordinary
// release leaves no entry.
class Listener : public Node {
public:
    Listener(Events& events, const std::string& name) : events_(events) { setName(name); }

    bool onTouchBegan(const Touch&) override {
        events_.push_back(name());
        // Runs while the touch is still being handed round, which lets a test change the scene in
        // the middle of it.
        if (onBegan)
            onBegan();
        return true;
    }
    void onTouchMoved(const Touch&) override { events_.push_back(name() + " moved"); }
    void onTouchCancelled(const Touch&) override { events_.push_back(name() + " cancelled"); }

    Callback onBegan;

private:
    Events& events_;
};

struct Touches : Stage {
    Listener* listener(const std::string& name, int priority, bool swallow = false) {
        auto* node = create<Listener>(events, name);
        node->takeTouches(priority, swallow);
        return node;
    }
};

} // namespace

TEST_F(Touches, GoByPriorityThenToTheLatestUntilSwallowed) {
    auto* parent = listener("parent", -128);
    parent->addChild(listener("child", -128));
    scene()->addChild(listener("first, though at the back", -228), -5);
    scene()->addChild(parent, 10);
    scene()->addChild(listener("never", 1));
    scene()->addChild(listener("swallower", 0, true));
    scene()->addChild(listener("latest", -128));
    tapAt({1, 1});
    // Among equals at -128 the one added last wins, although "parent" has the higher z; a child
    // counts as later than its parent.
    EXPECT_THAT(events, ElementsAre("first, though at the back", "latest", "child", "parent", "swallower"));
}

TEST_F(Touches, AHandlerAddedMeanwhileMissesTheTouchAndOneThatLeavesStillSwallows) {
    scene()->addChild(listener("below", 5));
    auto* mask = scene()->addChild(listener("mask", 0, true));
    mask->onBegan = [this, mask] {
        scene()->addChild(listener("newcomer", 1));
        mask->removeFromParent();
    };
    drag({1, 1}, {50, 50});
    // "below" gets nothing although the mask has left, and the mask itself hears no move after
    // leaving.
    EXPECT_THAT(takeEvents(), ElementsAre("mask"));
    tapAt({1, 1});
    EXPECT_THAT(events, ElementsAre("newcomer", "below"));
}

TEST_F(Touches, AStillMouseIsNoMoveAndASceneChangeCancels) {
    scene()->addChild(listener("a", 0));
    touches().move({9, 9});
    touches().press({5, 5});
    touches().move({5, 5});
    // The one move that counts: the first came before the press, the second did not change the
    // place.
    touches().move({6, 5});
    director().pushScene(Scene::create());
    step();
    touches().release({7, 5});
    EXPECT_THAT(events, ElementsAre("a", "a moved", "a cancelled"));
}

TEST_F(Touches, AButtonAnswersOnlyWhereItCanBeSeenAndUsed) {
    auto* panel = scene()->addChild(Node::create());
    auto* button = addButton(panel, {100, 100}, note("tap"));
    // Drags first, then tells whether a tap was noted, emptying the list for the next question.
    // Equal points make a plain tap.
    const auto answers = [this](Vec2 from, Vec2 to) { return drag(from, to), !takeEvents().empty(); };
    EXPECT_TRUE(answers({140, 120}, {60, 80}));
    EXPECT_FALSE(answers({100, 100}, {300, 100})) << "released outside";

    button->setEnabled(false);
    EXPECT_FALSE(answers({100, 100}, {100, 100}));
    button->setEnabled(true);

    panel->setVisible(false);
    EXPECT_FALSE(answers({100, 100}, {100, 100}));
    panel->setVisible(true);

    panel->setSize({100, 200});
    panel->setClipping(true);
    EXPECT_TRUE(answers({80, 100}, {80, 100}));
    // The point lies on the button but beyond the panel's width of 100, where clipping hides it.
    EXPECT_FALSE(answers({120, 100}, {120, 100}));
}

TEST_F(Touches, AMenuSpeaksForItsButtons) {
    auto* menu = scene()->addChild(Menu::create());
    addButton(menu, {100, 100}, note("tap"));
    scene()->addChild(listener("popup", -129, true));
    tapAt({100, 100});
    // Buttons in a menu are served at the menu's priority, so -130 puts them ahead of the popup at
    // -129.
    menu->takeTouches(-130);
    tapAt({100, 100});
    menu->setTouchEnabled(false);
    tapAt({100, 100});
    EXPECT_THAT(events, ElementsAre("popup", "tap", "popup"));
}

TEST_F(Touches, AnInputTakesAnyScriptUpToItsLengthWhileItHasTheKeyboard) {
    auto* input = scene()->addAt(TextInput::createBox({200, 50}, ""), {320, 480});
    input->setName("input");
    input->setMaxLength(4);
    input->setPlaceholder("Name");
    input->setOnReturn(note("return"));
    EXPECT_TRUE(sees("Name"));

    typeInto("input", "a\t你好éxyz");
    // The tab is dropped and the limit counts characters, not bytes: these four take nine bytes in
    // UTF-8. Each backspace below removes a whole character.
    EXPECT_EQ(input->text(), "a你好é");
    keyboard().backspace();
    keyboard().backspace();
    keyboard().enter();
    // Enter has released the keyboard, so this text reaches no input.
    keyboard().type("lost");
    EXPECT_EQ(input->text(), "a你");
    EXPECT_THAT(events, ElementsAre("return"));

    tap("input");
    tapAt({1, 1});
    EXPECT_FALSE(keyboard().focused());
    tap("input");
    input->removeFromParent();
    EXPECT_FALSE(keyboard().focused());
}
