/*
 * Tests the layers that the guide puts over a scene: the mask that waits for a tap or swipe, its
 * finger and pictures, and the dialogs that a tap closes. Masks are made directly through
 * addMask(), dialogs through the shared GuideMgr, and both report by the callback that raises the
 * counter calls. That counter separates a touch that was accepted from one that was ignored. The
 * last two tests go through the guide table and take pictures.
 */
#include "CData.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "guide/GuideDialog.h"
#include "guide/GuideMgr.h"
#include "tests/support/Tour.h"

namespace {

class GuideOverlayTest : public test::GameStage {
protected:
    MaskLayer* addMask(float offset = 0, bool swallow = true) {
        // The rectangle runs from 100 to 200 both ways, so (150, 150) is its middle; the tests
        // choose their touch points by that.
        return scene()->addChild(MaskLayer::createMaskLayer({100, 100, 100, 100}, count, offset, swallow));
    }

    GuideMgr& guide = *GuideMgr::GetInstance();
    int calls = 0;
    eng::Callback count = [this] { ++calls; };
};

TEST_F(GuideOverlayTest, AMaskWaitsForATapInItsRectangle) {
    int tapsBelow = 0;
    auto* below = scene()->addAt(eng::Button::create("ui/btn_green.png"), {150, 150});
    below->setHandler([&](eng::Button*) { ++tapsBelow; });

    // The offset lifts the rectangle by 60, to 160 to 260 in height: a tap at 150 misses it and
    // one at 170 hits.
    addMask(60);
    tapAt({150, 150});
    EXPECT_EQ(calls, 0);
    tapAt({150, 170});
    EXPECT_EQ(calls, 1);
    // A swallowing mask keeps both taps from the button beneath, the missed one as well as the
    // accepted one.
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_EQ(shown<MaskLayer>(), nullptr);

    // Without swallowing, one tap both completes the mask and presses the button under it.
    addMask(0, false);
    tapAt({150, 150});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tapsBelow, 1);
}

TEST_F(GuideOverlayTest, TheSwipeStepsWantMoreThanFiftyPointsTheRightWay) {
    for (const auto& [step, way] : {std::pair(5004, -1), std::pair(5005, 1)}) {
        // Both directions share one counter, so it starts again at zero for the second.
        calls = 0;
        guide.setCurGuideId(step);
        addMask();
        tapAt({150, 150});
        // For step 5004, which wants a swipe to the left, the drags end at 250 (exactly 50, too
        // short), 390 (long enough, wrong way) and 249 (51, accepted). Step 5005 mirrors them.
        drag({300, 150}, {300 + 50 * way, 150});
        drag({300, 150}, {300 - 90 * way, 150});
        EXPECT_EQ(calls, 0);
        drag({300, 150}, {300 + 51 * way, 150});
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(stepDone(step));
    }
}

TEST_F(GuideOverlayTest, AfterThirtySecondsAnyTouchSkipsTheStep) {
    guide.setCurGuideId(3003);
    addMask();
    wait(29);
    EXPECT_FALSE(sees("Skip"));
    // Brings the total to 30.1 seconds, just past the limit; at 29 nothing was offered.
    wait(1.1);
    EXPECT_TRUE(sees("Skip"));
    // Far outside the rectangle, where a tap would be ignored before the thirty seconds are over.
    tapAt({600, 900});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(stepDone(3003));
}

TEST_F(GuideOverlayTest, AMaskHasOneFingerAndNoUnknownPicture) {
    MaskLayer* mask = addMask();
    mask->showFingerAni(true);
    mask->showFingerAni(false, {10, 20});
    // The values 0 and 6 stand for no picture and must add nothing. Together with the repeated
    // finger call, that leaves a single child.
    mask->showArrowTipAni({}, static_cast<MaskLayer::eTIPBG>(0));
    mask->showArrowTipAni({}, static_cast<MaskLayer::eTIPBG>(6));
    ASSERT_EQ(mask->children().size(), 1U);
    EXPECT_EQ(mask->children()[0]->position(), eng::Vec2(150, 140));
}

TEST_F(GuideOverlayTest, ThePicturesStandAsPlacedAtTheirOwnSize) {
    MaskLayer* mask = addMask();
    mask->showGuideTip(3003, {340, 500}, {380, 100}, MaskLayer::Normal, {});
    mask->showArrowTipAni({100, 200}, MaskLayer::PetInfo);
    const auto picture = [&](const std::string& name) -> const eng::Sprite* {
        // Looks at the mask's direct children only and compares the end of the name, so the folder
        // does not matter.
        for (const auto& child : mask->children())
            if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
                sprite && sprite->pictureName().ends_with(name))
                return sprite;
        return nullptr;
    };
    const eng::Sprite* speaker = picture("people.png");
    ASSERT_NE(speaker, nullptr);
    // The sums come to (130, 580), given the text position (340, 500) passed above.
    EXPECT_EQ(speaker->position(), eng::Vec2(340 - 230 + 20, 500 + 40 + 40));
    EXPECT_EQ(speaker->anchor(), eng::Vec2(0.5, 0.5));
    EXPECT_EQ(speaker->scaleX(), 1);
    ASSERT_NE(picture("petInfoDec.png"), nullptr);
    EXPECT_EQ(picture("petInfoDec.png")->z(), 10);
}

TEST_F(GuideOverlayTest, OneTapClosesOneDialog) {
    // The first dialog's callback opens a picture during the tap that closes the dialog. The same
    // tap must not close the picture too, so calls is still 0 after it.
    guide.showSkewDialog(1000, MaskLayer::Third, [this] { guide.showGuidePicture(4005, count, false, false); }, {}, {});
    EXPECT_TRUE(stepDone(1000));
    tapAt({5, 5});
    EXPECT_EQ(shown<GuideDialog>(), nullptr);
    EXPECT_EQ(calls, 0);
    tapAt({5, 5});
    EXPECT_EQ(calls, 1);
    // Its last two arguments keep the picture from marking its step, whereas the dialog marked
    // step 1000 as soon as it was shown.
    EXPECT_FALSE(stepDone(4005));

    // Two dialogs are open at once and each tap closes one, which takes calls from 1 to 3.
    guide.showGuideDialog(1000, count);
    guide.showSmallGuideDialog(4006, count);
    tapAt({5, 5});
    tapAt({5, 5});
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(GuideOverlayTest, EveryStepsPictureExistsAndNoTextIsTallerThanItsBubble) {
    for (const JsonView& row : gameData().tableRows("guide")) {
        const int step = row["id"].asInt();
        if (row["picture"].exists()) {
            guide.showGuidePicture(step, {}, false, false);
        } else if (row["dialog"].exists()) {
            guide.showSkewDialog(step, MaskLayer::Third, {}, {}, {});
            // Two steps have a larger bubble: a text of four lines passes for 5006 but fails for
            // 5005.
            const bool inLongBubble = step == 5006 || step == 20007;
            EXPECT_LE(shown<eng::Label>()->lines().size(), inLongBubble ? 5U : 3U) << step;
        }
    }
}

using TourGuide = test::Tour<>;
INSTANTIATE_TOUR(TourGuide);

TEST_P(TourGuide, Overlays) {
    launchToLogin();
    GuideMgr::GetInstance()->showSkewDialog(1000, MaskLayer::Third, {}, {}, {30, 8});
    wait(1);
    shot("guide-dialog");
    tapAt({5, 5});
    GuideMgr::GetInstance()->showGuidePicture(5011, {}, false, false);
    // Just over the thirty seconds after which a mask offers to skip.
    wait(30.1);
    shot("guide-picture");
}

} // namespace
