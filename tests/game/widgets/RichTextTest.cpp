/*
 * Feeds runs of text, pictures and nodes to the rich text view and checks how they are laid out in
 * lines. Elements only queue up until the view is arranged, so the fixture arranges it before it
 * reads the labels back. The last test turns to the box built around such text, its buttons and
 * the way it closes.
 */
#include "RichTextTip/RichTextTip.h"
#include "RichTextTip/RichTextUI.h"
#include "base/Utf8.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;

class RichTextTest : public test::GameStage {
protected:
    void add(const std::string& text, int tag = 0) {
        view->insertElement(RichItemText::create(tag, eng::kWhite, 255, text, "Helvetica", 27));
    }
    std::vector<std::string> pieces() {
        view->arrange();
        std::vector<std::string> found;
        for (eng::Node* node : view->content()->children()) {
            // Pictures and custom nodes fail the cast and are left out.
            if (const auto* label = dynamic_cast<LinkLable*>(node))
                found.push_back(label->text());
        }
        return found;
    }

    RichTextUI* view = scene()->addChild(RichTextUI::create({300, 400}));
};

TEST_F(RichTextTest, RunsWrapAtWholeCharactersAndWords) {
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += "宠";
    // Wide enough for ten characters and 31 points more, so twenty characters split into ten and
    // ten.
    view->setSize({LinkLable::create(ten, {"Helvetica", 27})->width() + 31, 400});
    add(ten + ten);
    EXPECT_THAT(pieces(), ElementsAre(ten, ten));

    // Without blanks a run is cut where its share of the line ends, on a line that has begun as on one that has not.
    const auto first = [&](int count) { return utf8::cutToLength(ten + ten, count); };
    view->clearAll();
    add(first(2));
    add(ten + ten);
    // Twenty-two characters in lines of ten: the second run fills the 8 places left on the first
    // line, then a line of 10, and 2 remain.
    EXPECT_THAT(pieces(), ElementsAre(first(2), first(8), ten, first(2)));

    view->clearAll();
    add("several little words tumbling onwards together");
    // Joining with blanks restores the text only if each break fell on a blank and swallowed it.
    EXPECT_EQ(fmt::to_string(fmt::join(pieces(), " ")), "several little words tumbling onwards together");
    EXPECT_GE(pieces().size(), 2U);

    view->clearAll();
    view->setSize({32, 400});
    // The byte 0xff never occurs in UTF-8, and a question mark stands in for it.
    add("WW\xff");
    EXPECT_THAT(pieces(), ElementsAre("W", "W", "?"));
}

TEST_F(RichTextTest, OnlyTheLastTwoHundredLinesStay) {
    for (int message = 1; message <= 250; ++message) {
        view->insertNewLine();
        add(std::to_string(message));
    }
    ASSERT_EQ(pieces().size(), 200U);
    // Of 250 lines the first 50 are dropped, which leaves 51 to 250.
    EXPECT_EQ(pieces().front(), "51");
    EXPECT_NEAR(view->contentSize().height, 200 * (view->content()->children()[0]->height() + 2), 0.5);
}

TEST_F(RichTextTest, AFilterKeepsItsOwnTagAndUntaggedElements) {
    add("a", 0);
    add("b", 2);
    add("c", 3);
    view->showItemByTag(3);
    EXPECT_THAT(pieces(), ElementsAre("a", "c"));
}

TEST_F(RichTextTest, ANodeThatDoesNotFitStartsTheNextLine) {
    eng::Node* block = eng::Node::create();
    block->setSize({200, 40});
    view->insertElement(RichItemImage::create(0, eng::kWhite, 255, "ccbResources/out_ui/m_icon.png"));
    view->insertElement(RichItemCustom::create(0, eng::kWhite, 255, block));
    draw();
    EXPECT_EQ(view->textHeight(), 102 + 42);
    EXPECT_EQ(block->position(), eng::Vec2(0, 21));
}

TEST_F(RichTextTest, TheBoxSurvivesAnActionThatClosesItsScreen) {
    eng::Node* screen = scene()->addChild(eng::Node::create());
    RichTextTip* box = screen->addChild(RichTextTip::create());
    box->addRichText("Sure?", eng::kWhite);
    box->showUI("Title", {BoxButton{"No", [] {}}, {}, {"Yes", [screen] { screen->removeFromParent(); }}});
    // The empty middle entry gets no button.
    EXPECT_EQ(named("sure1"), nullptr);
    tap("sure2");
    EXPECT_EQ(shown<RichTextTip>(), nullptr);

    box = scene()->addChild(RichTextTip::create());
    box->showUI("Title", {});
    // With no buttons given, sure1 is there all the same and closes the box.
    tap("sure1");
    EXPECT_EQ(box->layer(), nullptr);
    box->showCommonText("Too late");
    EXPECT_FALSE(sees("Too late"));
}

} // namespace
