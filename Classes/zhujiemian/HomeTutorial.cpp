/*
 * Works out from the finished steps which hub button the tutorial points at next, and puts the
 * pointer there. showGuide tests the lessons in order and takes the first branch that fits. The
 * pointers at the bottom menu go through pointAtMenu, where a tap runs a handler of the status bar
 * layer. The click_ methods for that menu read the current step from GuideMgr to choose their step
 * or text, so it has to be set before they run. showHomeHints is a separate path for two hints.
 */
#include "zhujiemian/HomeTutorial.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "guide/TutorialProgress.h"
#include "rules/Milestones.h"
#include "zhujiemian/GuidedScreen.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// The first steps of the lessons that start from the hub.
constexpr int kFirstSummon = 2000;
constexpr int kFirstTeam = 3000;
constexpr int kFirstStage = 4000;
constexpr int kSecondStage = 5000;
constexpr int kThirdStage = 6000;
constexpr int kFourthStage = 7000;
constexpr int kPointSummon = 8000;
constexpr int kEnhancement = 9000;
constexpr int kEvolution = 10000;

constexpr int kTasksHint = 20003;
constexpr int kTasksHintCrystals = 2700;
constexpr int kEventsHint = 20005;
constexpr int kEventsHintLevel = 5;

// The left edges of the bottom menu's buttons.
constexpr float kAdventureButton = 117;
constexpr float kPetsButton = 217;
constexpr float kSummonButton = 317;

GuideMgr& guide() {
    return *GuideMgr::GetInstance();
}

/// Points at a button of the bottom menu, whose handler the tap runs. The tip is placed as on the shortest screen.
void pointAtMenu(float left, void (homePageLayer::*handler)(), GuidePointer pointer) {
    // The pointer is a copy, so the caller's values stay as they were. With a screenOffset of 40
    // the button's y becomes -34, and a tip given at 250 moves to 210, which keeps both at the
    // same distance from each other.
    pointer.rect = {left, 6 - screenOffset(), 100, 100};
    pointer.finger = GuidePointer::Tilted;
    if (pointer.tip)
        pointer.tip->at.y -= screenOffset();
    showPointer(pointer, eng::weakCall(hub().statusBarLayer.get(), handler));
}

/// Whether a guided stage is to be entered from the hub: its chapter has been chosen before, but the lesson has not
/// begun. That is how a new run finds a lesson that the last one broke off.
bool stageLessonDue(int lesson, int after) {
    // A lesson's chapter and stage steps lie 100 and 200 above its first step. For the second
    // stage this compares step 5200 with 5100, and 5000 with 4011.
    const int chapterStep = lesson + 100;
    const int stageStep = lesson + 200;
    return stepDue(stageStep, chapterStep) && stepDue(lesson, after);
}

} // namespace

void HomeTutorial::showGuide() {
    if (stepDone(milestone::kMainTutorialOver))
        return;
    const eng::Callback toPets = eng::weakCall(this, &HomeTutorial::click_zendraxBtn);

    // The battle state is tested before the lesson steps, so a lost battle is dealt with before a
    // new lesson is offered. Only a finished demonstration lets the second branch take over.
    if (!guide().getBattleState() && !stepDone(milestone::kDemoBattleOver)) {
        // No map leads back to the lost demonstration, and the later lessons need its stage cleared.
        showBattleDemo();
    } else if (!guide().getBattleState()) {
        guideByBattleFailure();
    } else if (!stepDone(2002)) {
        guide().setGuideIdState(kFirstSummon, 1, true);
        click_summonBtn();
    } else if (stepDue(kFirstTeam, 2007)) {
        // Has to come before the call: click_zendraxBtn takes both the pointer's step and its
        // choice of tip from the current step.
        guide().setCurGuideId(kFirstTeam);
        click_zendraxBtn();
    } else if (stepDue(kFirstStage, 3006)) {
        guide().setCurGuideId(kFirstStage);
        click_battleBtn();
    } else if (stageLessonDue(kSecondStage, 4011) || stageLessonDue(kThirdStage, 5012)) {
        guideTo_battleBtn(kSecondStage);
    } else if (stageLessonDue(kFourthStage, 6003)) {
        guideTo_battleBtn(kFourthStage);
    } else if (stepDue(kPointSummon, 7005)) {
        guide().setGuideIdState(kPointSummon, 1, false);
        click_summonBtn();
    } else if (stepDue(kEnhancement, 8002)) {
        // The dialog comes first and the pointer at the pets button follows as its callback. The
        // dialog uses up step 9000, so click_zendraxBtn points with 9001.
        guide().showSkewDialog(kEnhancement, MaskLayer::Third, toPets, {0, 0}, {30, 8});
    } else if (stepDone(9007)) {
        guide().showSkewDialog(kEvolution, MaskLayer::Third, toPets, {0, -40}, {30, -32});
    }
}

void HomeTutorial::guideByBattleFailure() {
    // The screen is a host node with the real layer as its first child, so the cast is made on the
    // child. If the list is closed or empty, or its layer is no GuidedScreen, no guide appears.
    const eng::Node* chapters = hub().screen(HubScreen::AdventureChapters);
    if (!chapters || chapters->children().empty())
        return;
    if (auto* layer = dynamic_cast<GuidedScreen*>(chapters->children().front().get()))
        layer->showGuide();
}

void HomeTutorial::click_summonBtn() {
    // The current step selects one of three pointers. The tasks hint gets neither step nor tip,
    // which is why pointAtMenu checks for a tip before moving it. Any step other than the two
    // tested counts as the point summon.
    const int current = guide().getCurGuideId();
    GuidePointer pointer{.parent = &hub()};
    if (current == kFirstSummon) {
        pointer.step = kFirstSummon + 1;
        pointer.tip = GuideTip{{340, 250}, {380, 200}, MaskLayer::Third, {40, 15}, 0, kFirstSummon};
    } else if (current == kTasksHint) {
        pointer.mark = GuidePointer::Unmarked;
    } else {
        pointer.step = kPointSummon + 1;
        pointer.tip = GuideTip{{340, 245}, {380, 100}, MaskLayer::Third, {40, 11}, 0, kPointSummon};
    }
    pointAtMenu(kSummonButton, &homePageLayer::openzhaohuan, pointer);
}

void HomeTutorial::click_zendraxBtn() {
    int step = guide().getCurGuideId();
    // These two have just had their say in a dialog.
    if (step == kEnhancement || step == kEvolution)
        ++step;
    const GuideTip tip = step == kFirstTeam ? GuideTip{{330, 200}, {360, 100}, MaskLayer::Normal, {55, 35}}
                                            : GuideTip{{320, 230}, {400, 100}, MaskLayer::Short, {170, 5}, 20};
    pointAtMenu(kPetsButton, &homePageLayer::openhuanshou, {.step = step, .tip = tip});
}

void HomeTutorial::click_battleBtn() {
    pointAtMenu(kAdventureButton, &homePageLayer::openmaoxian,
                {.step = guide().getCurGuideId(), .tip = GuideTip{{335, 250}, {408, 100}, MaskLayer::Third, {50, 12}}});
}

// Unlike click_battleBtn, this takes its step as an argument and leaves the current one unread, so
// showGuide need not set it first.
void HomeTutorial::guideTo_battleBtn(int step) {
    const int textShift = step == kSecondStage ? 88 : step == kFourthStage ? 80 : 40;
    pointAtMenu(kAdventureButton, &homePageLayer::openmaoxian,
                {.step = step,
                 .mark = GuidePointer::Unmarked,
                 .tip = GuideTip{{325, 230}, {400, 100}, MaskLayer::Short, {textShift, 8}}});
}

// The two hints form a chain. A player at level 5 with 2700 gold gets the tasks dialog, whose
// callback then offers the events dialog; when the first is not due, the second is tried at once.
void HomeTutorial::showHomeHints() {
    if (stepDue(kTasksHint, 10007) && gameData().playerRecord.gold >= kTasksHintCrystals) {
        guide().showSkewDialog(kTasksHint, MaskLayer::Third, eng::weakCall(this, &HomeTutorial::guideToActiveTask),
                               {0, 0}, {27, 10});
    } else {
        guideToActiveTask();
    }
}

void HomeTutorial::guideToActiveTask() {
    if (!stepDone(kEventsHint) && gameData().playerRecord.level >= kEventsHintLevel) {
        guide().showSkewDialog(kEventsHint, MaskLayer::Normal, eng::weakCall(this, &HomeTutorial::click_ActivityBtn),
                               {0, 0}, {30, 33});
    }
}

void HomeTutorial::click_ActivityBtn() {
    showPointer({.mark = GuidePointer::Unmarked, .rect = {380, 210 - screenOffset(), 200, 150}},
                eng::weakCall(&hub(), &zhujiemian::openActivityPanel));
}
