/*
 * Taps through message boxes in a running stage and reads back what they show, what they run and
 * when they go. Buttons made by the fixture append their caption to one shared list, whose content
 * and order tell which actions ran. The last test binds a screen to a button by hand and checks
 * that a press reaches the screen's override.
 */
#include "CData.h"
#include "guide/GuideMgr.h"
#include "tests/support/Game.h"
#include "widgets/CBaseViewArr.h"
#include "widgets/CustomPopTest.h"

namespace {

using testing::ElementsAre;

class MessageBoxTest : public test::GameStage {
protected:
    BoxButton button(const std::string& caption) {
        // The caption is captured by value, because the action runs long after this call has
        // returned.
        return {caption, [this, caption] { pressed.push_back(caption); }};
    }

    std::vector<std::string> pressed;
};

TEST_F(MessageBoxTest, EachButtonRunsItsOwnActionAndClosesTheBox) {
    for (const char* name : {"cancel", "sure1", "sure2"}) {
        CustomPopTest::show("Which?", "Title", button("left"), button("centre"), button("right"));
        tap(name);
        EXPECT_EQ(shown<CustomPopTest>(), nullptr);
    }
    EXPECT_THAT(pressed, ElementsAre("left", "centre", "right"));
    EXPECT_EQ(audio.effects.size(), 3U);
}

TEST_F(MessageBoxTest, OneButtonRefillsTheOpenBoxAndTwoReplaceIt) {
    showConfirm("First", button("first").action);
    // Holding a reference keeps the first box's address from being used again, so the comparison
    // with the third box means something.
    const eng::Ref<CustomPopTest> first = CustomPopTest::openBox();
    showNotice("Second");
    EXPECT_EQ(CustomPopTest::openBox(), first);
    EXPECT_EQ(textOf("label_content"), "Second");
    EXPECT_TRUE(named("sure1") && !named("cancel") && !named("sure2"));

    showConfirm("Third", button("third").action);
    EXPECT_NE(CustomPopTest::openBox(), first);
    EXPECT_EQ(all<CustomPopTest>().size(), 1U);
    tap("cancel");
    EXPECT_EQ(shown<CustomPopTest>(), nullptr);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MessageBoxTest, AnActionMayShowTheNextBoxAndOneWhoseTargetHasGoneDoesNothing) {
    eng::Node* screen = scene()->addChild(eng::Node::create());
    showNotice("First", [&] { showNotice("Second", eng::weakCall(screen, button("late").action)); });
    tap("sure1");
    EXPECT_EQ(textOf("label_content"), "Second");
    // The second box's action is tied to this node, so the tap after its removal must close the
    // box and add nothing.
    screen->removeFromParent();
    step();
    tap("sure1");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MessageBoxTest, ItTakesEveryTouchEvenFromOverlaysThatComeLater) {
    showNotice("Text", button("ok").action);
    GuideMgr::GetInstance()->showSkewDialog(1000, MaskLayer::Third, button("dialog").action, {}, {});
    CData::showLoading();
    // A touch away from the button must not reach the dialog either, or "dialog" would join the
    // list.
    tapAt({20, 20});
    tap("sure1");
    EXPECT_THAT(pressed, ElementsAre("ok"));
}

TEST_F(MessageBoxTest, ABoxInACoveredSceneIsNotRefilledOutOfSight) {
    showNotice("Below");
    eng::director().pushScene(eng::Scene::create());
    step();
    showNotice("Above");
    EXPECT_TRUE(sees("Above"));
    eng::director().popScene();
    step();
    // The lower box must have gone as well, not merely been covered.
    EXPECT_EQ(shown<CustomPopTest>(), nullptr);
}

using ScreenBaseTest = test::GameStage;

TEST_F(ScreenBaseTest, TheReturnButtonReachesAnOverride) {
    struct Screen : CBaseViewArr {
        void onEventReturnClick() override { ++returns; }
        int returns = 0;
    };
    const auto screen = eng::makeRef<Screen>();
    const std::vector<eng::Ref<eng::Button>> buttons{eng::makeRef<eng::Button>()};
    buttons[0]->setHandlerName("menuitemReturn");
    const std::string file;
    const eng::Binder::Members members;
    eng::Binder layout(file, members, buttons);
    screen->bind(layout);
    buttons[0]->activate();
    EXPECT_EQ(screen->returns, 1);
}

} // namespace
