// What the tutorial shows on the start confirmation.

#include "CData.h"
#include "guide/GuideMgr.h"
#include "guide/GuidePointer.h"
#include "maoxian/MapParts.h"
#include "rules/Milestones.h"
#include "yuanjun/yuanj_sure.h"

namespace {

constexpr int kFingerTag = 3003;
constexpr int kFingerZ = 11;

// The finger travels from 80 to 550 for a swipe to the right; for one to the left the two ends are
// swapped.
eng::Sprite* swipingFinger(Swipe way) {
    const float y = 600 - screenOffset() / 6;
    eng::Vec2 from{80, y}, to{550, y};
    if (way == Swipe::Left)
        std::swap(from, to);
    auto* finger = eng::Sprite::create("ccbResources/newbieGuide/moveFinger.png");
    finger->setPosition(from);
    // The jump back comes after the fade-out, so it is not seen. Without it the second round would
    // begin at the far end and the finger would no longer move.
    finger->run(act::forever(act::sequence(
        {act::fadeIn(0.5F), act::moveTo(1, to), act::delay(0.25F), act::fadeOut(0.25F), act::place(from)})));
    return finger;
}

} // namespace

// Shows one lesson at most, the first branch that applies. explainStage() and explainFriendSkill()
// pass this method on as their callback, so that the next lesson is looked for when they are
// through.
void yuanj_sureLayer::showGuide() {
    if (stepDone(kGuidedStagesOver))
        return;
    // While 4004 is open, none of the later steps is considered.
    if (!stepDone(4004)) {
        pointAtStart(4004);
    } else if (stepDue(milestone::kSwipeLeft, 5002)) {
        GuideMgr::GetInstance()->setGuideIdState(5003, 1, true);
        askForSwipe(milestone::kSwipeLeft, Swipe::Left);
    } else if (const int step = firstStepDue({{5008, 5007}, {6002, 6001}})) {
        pointAtStart(step);
    } else if (stepDue(7003, 7002)) {
        explainFriendSkill();
    } else if (stepDue(7004, 7003)) {
        pointAtStart(7004);
    }
}

// The open mode is set before the pointer goes up, so it is in place when the callback runs
// startBattle().
void yuanj_sureLayer::pointAtStart(int step) {
    gameData().openMode = OpenMode::AdventureStages;
    showPointer({.step = step, .rect = {200, 120 - screenOffset() / 2, 250, 100}},
                eng::weakCall(this, &yuanj_sureLayer::startBattle));
}

// Serves both directions with the same callback; changePreviousTeam() finds out from the steps
// which swipe has come.
void yuanj_sureLayer::askForSwipe(int step, Swipe way) {
    const float dv = screenOffset();
    // The mask knows these two steps, and marks them itself once the swipe has come.
    GuideMgr::GetInstance()->setCurGuideId(step);
    // The rect and the finger both shift by a sixth of the offset, which keeps the finger 120
    // above the rect's y: with an offset of 60 they are at 590 and 470.
    showPointer({.step = step,
                 .mark = GuidePointer::Unmarked,
                 .rect = {0, 480 - dv / 6, 640, 220},
                 .offset = dv / 3,
                 .finger = GuidePointer::NoFinger,
                 .tip = GuideTip{{330, 400 - dv / 6}, {320, 100}, MaskLayer::Normal, {50, 33}},
                 .parent = this},
                eng::weakCall(this, &yuanj_sureLayer::changePreviousTeam));
    addChild(swipingFinger(way), kFingerZ, kFingerTag);
}

void yuanj_sureLayer::changePreviousTeam() {
    // The finger's animation repeats forever, so it has to be removed here; the next askForSwipe()
    // adds a new one under the same tag.
    removeChildByTag(kFingerTag);
    // The mask has marked the finished swipe by now. If the right swipe is still due, it was the
    // left one: the strip follows it and the right swipe is asked for. Otherwise the strip follows
    // to the right and the stage is explained.
    if (stepDue(milestone::kSwipeRight, milestone::kSwipeLeft)) {
        strip_.follow(Swipe::Left);
        askForSwipe(milestone::kSwipeRight, Swipe::Right);
    } else {
        strip_.follow(Swipe::Right);
        explainStage();
    }
}

void yuanj_sureLayer::explainStage() {
    const float dv = screenOffset();
    MaskLayer* mask = showPointer({.step = 5006,
                                   .rect = {0, -dv / 2, 640, 960},
                                   .finger = GuidePointer::NoFinger,
                                   .tip = GuideTip{{335, 700 - dv / 3}, {380, 200}, MaskLayer::Long, {50, 8}}},
                                  eng::weakCall(this, &yuanj_sureLayer::showGuide));
    // Set as the mask goes up, because the showGuide() that follows it checks the pair 5008 and
    // 5007.
    GuideMgr::GetInstance()->setGuideIdState(5007, 1, false);
    mask->showArrowGuide({320, 552 - dv / 3}, 0);
    mask->showArrowTipAni({320, 345 - dv / 3}, MaskLayer::StageInfo);
}

// The callback leads back to showGuide(), which can then go on to 7004 and point at the start.
void yuanj_sureLayer::explainFriendSkill() {
    const float dv = screenOffset();
    MaskLayer* mask = showPointer({.step = 7003,
                                   .rect = {0, -dv / 6, 640, 960},
                                   .offset = dv / 3,
                                   .finger = GuidePointer::NoFinger,
                                   .tip = GuideTip{{340, 260 - dv / 6}, {380, 100}, MaskLayer::Third, {40, 12}},
                                   .parent = this},
                                  eng::weakCall(this, &yuanj_sureLayer::showGuide));
    // The arrow stands above the monsters and points up at the guest's line; the picture lies on that line, which
    // the team block has taken down by a third of the offset.
    mask->showArrowGuide({320, 410 - dv / 6}, -170);
    mask->showArrowTipAni({guestSkill_->x() + 190, guestSkill_->y() - dv / 3}, MaskLayer::FriendSkill);
}
