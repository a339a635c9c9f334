/*
 * Runs the tutorial inside a battle as a chain of numbered steps, whose state lies in GuideMgr and
 * not here. At the start of a wave showGuide picks the first lesson that is due. A lesson that
 * forces a shot is judged in two parts: missesLesson stores a verdict when the ball touches
 * something, and resetPointOfBirth acts on it when the shot has ended. The skill lesson then hangs
 * on the end of the breaking shot and leads from mask to mask by taps. Winning closes a stage's
 * steps, and losing reopens them.
 */
#include "battle/Lessons.h"

#include "battle/Effects.h"
#include "battle/LessonSteps.h"
#include "battle/field/Props.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/hud/PetBar.h"
#include "battle/hud/PetPanels.h"
#include "battle/monsters/Monsters.h"
#include "battle/monsters/WeakPoint.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Ball.h"
#include "battle/team/SuperShot.h"

#include "guide/GuideDialog.h"
#include "guide/GuideMgr.h"
#include "widgets/Screen.h"

namespace battle {
namespace {

// Compared with getBattleinfo(), the same number under which Waves looks up the wave's layout, so
// these lessons belong to one particular wave each.
constexpr int kSuperShotWave = 1010102;
constexpr int kWeakPointWave = 1010302;
/// The index of the pet whose skill is taught.
constexpr int kSkillPet = 2;
constexpr int kMineProp = 5;
constexpr int kVortexProp = 6;
constexpr int kSnareProp = 7;
constexpr int kSpikesProp = 8;
constexpr eng::Rect kWholeArena{{}, kDesignSize};

GuideMgr& guide() {
    return *GuideMgr::GetInstance();
}

/// The one step is done and the other is not.
bool between(int done, int open) {
    return stepDone(done) && !stepDone(open);
}

// Writes state 1, the counterpart of the 0 that forget writes.
void mark(int step, bool notify = true) {
    guide().setGuideIdState(step, 1, notify);
}

// Both ends are included, so forget(x, x) reopens the single step x. It never notifies.
void forget(int first, int last) {
    for (int step = first; step <= last; ++step)
        guide().setGuideIdState(step, 0, false);
}

/// A remark that asks for a shot. The touch that closes it is its own, so the shot is the drag after it.
void showRemark(int step) {
    // No callback is passed, so closing the remark does not lead back into showGuide as the
    // welcome does.
    guide().showSkewDialog(step, MaskLayer::Normal, {}, {}, {30, 36});
}

void showHint(int step) {
    if (!stepDone(step))
        guide().showGuidePicture(step, {}, true, false);
}

MaskLayer* addMask(Fire& fire, eng::Rect hole, eng::Callback onTap, float offset, bool swallow = true) {
    return fire.addChild(MaskLayer::createMaskLayer(hole, std::move(onTap), offset, swallow), z::kTop);
}

/// The step that the shot in flight is to complete; 0 for a free shot.
int forcedShot() {
    // A forced shot is a window between two steps: with kBankShotAsked done and kBankShotMade
    // open, the result is kBankShotMade. The first open window wins. The same value serves as the
    // goal to mark after a hit and as the step to repeat after a miss.
    if (between(step::kBankShotAsked, step::kBankShotMade))
        return step::kBankShotMade;
    if (between(step::kBreakAsked, step::kBreakMade))
        return step::kBreakMade;
    return between(step::kWeakPointPicture, step::kWeakPointHit) ? step::kWeakPointHit : 0;
}

} // namespace

bool Lessons::usesDemoTeam() {
    return !stepDone(step::kSuperShot);
}

bool Lessons::areOver() {
    return stepDone(step::kBattleLessonsOver);
}

// The window opens when missesLesson marks kBreakMade on contact and closes when showPlayerGuide
// marks kSkillReady at the end of that same shot.
bool Lessons::keepsMonstersAlive() {
    return between(step::kBreakMade, step::kSkillReady);
}

// At the start of a wave

void Lessons::showGuide() {
    if (areOver())
        return;
    const int wave = player().getBattleinfo();
    // Closing a picture with this callback runs the chain again, so one wave can show several
    // lessons in a row. The order of the tests below is therefore the order of the lessons, and
    // each call starts at most one.
    const eng::Callback goOn = bound(&Lessons::showGuide);
    if (!stepDone(step::kWelcome))
        guide().showSkewDialog(step::kWelcome, MaskLayer::Third, goOn, {}, {30, 8});
    else if (!stepDone(step::kFirstShot))
        guidedEjection();
    else if (wave == kSuperShotWave && !stepDone(step::kSuperShot))
        guideToAnger();
    else if (between(step::kObstacleStageStarted, step::kObstaclePicture))
        guide().showGuidePicture(step::kObstaclePicture, goOn, true, true);
    else if (between(step::kObstaclePicture, step::kBankShotAsked))
        showRemark(step::kBankShotAsked);
    else if (between(step::kBankShotMade, step::kBreakAsked))
        showRemark(step::kBreakAsked);
    else if (between(step::kAttributeStageStarted, step::kAttributeChart))
        guideToShowAttribute(step::kAttributeChart);
    else if (between(step::kAttributeChart, step::kPetAttribute))
        guideToShowAttribute(step::kPetAttribute);
    else if (wave == kWeakPointWave && !stepDone(step::kWeakPointPicture))
        guide().showGuidePicture(step::kWeakPointPicture, goOn, true, true);
    else if (between(step::kWeakPointPicture, step::kWeakPointHit))
        guideToFatalWeakness();
    else if (between(step::kTrapStageStarted, step::kTrapPicture))
        guide().showGuidePicture(step::kTrapPicture, bound(&Lessons::guideToMonsterSkill), true, true);
    else if (between(step::kLastStageStarted, step::kFarewell))
        showRemark(step::kFarewell);
}

// The step is marked as the tip appears, not when the shot is made, so a later showGuide goes past
// it.
void Lessons::guidedEjection() {
    mark(step::kFirstShot);
    addMask(fire_, kWholeArena, {}, screenOffset(), false)
        ->showGuideTip(step::kFirstShot, {340, 735}, {388, 100}, MaskLayer::Normal, {70, 35});
    // The scene owns the finger and this class refers to it weakly. While one is there, no second
    // is laid over it.
    if (finger_)
        return;
    constexpr eng::Vec2 kStart{320, 700};
    finger_ = fire_.addAt(eng::Sprite::create("ccbResources/newbieGuide/moveFinger.png"), kStart, z::kHud);
    // The drag slows down like a real pull: 300 units in 0.3 s, then 75 and 25 in 0.2 s each. A
    // round takes 1.7 s, and place() takes the finger back to the start while it is faded out.
    finger_->run(act::forever(act::sequence({
        act::place(kStart),
        act::fadeIn(0.5F),
        act::moveTo(0.3F, {320, 400}),
        act::moveTo(0.2F, {320, 325}),
        act::moveTo(0.2F, {320, 300}),
        act::delay(0.25F),
        act::fadeOut(0.25F),
    })));
}

void Lessons::removeFingerDemo() {
    discard(finger_);
}

// Marking kSuperShot also makes usesDemoTeam() false from here on.
void Lessons::guideToAnger() {
    mark(step::kSuperShot);
    addMask(fire_, kWholeArena, bound(&Lessons::removeGuideTip), screenOffset(), false)
        ->showGuideTip(step::kSuperShot, {340, 680}, {380, 100}, MaskLayer::Third, {40, 12});
    // The arrow is a child of the battle layer and not of the mask, so removeGuideTip has to find
    // it by its tag when the mask is tapped.
    auto* arrow =
        fire_.addChild(eng::Sprite::create("ccbResources/newbieGuide/arrow.png"), z::kPanels, tag::kGuideArrow);
    arrow->setPosition({320, 830});
    arrow->setRotation(-170);
    // The gauge call takes no amount, so the player's value must be full before it is drawn.
    player().setSp(player().getSpCeiling());
    fire_.gauges().setSpProgress(Gauges::AtOnce);
    fire_.superShot().showAngerAni();
}

void Lessons::removeGuideTip() {
    fire_.removeChildByTag(tag::kGuideArrow);
}

// The step is marked before the mask can be tapped, since the tap calls showGuide again: with
// kAttributeChart done it finds kPetAttribute due, and after that neither. Marked later, the same
// mask would come back.
void Lessons::guideToShowAttribute(int step) {
    mark(step);
    MaskLayer* mask =
        addMask(fire_, {{0, -screenOffset() / 2}, kDesignSize}, bound(&Lessons::showGuide), screenOffset());
    // With a screen offset of 90 the hole starts at y -45 and drop is 10, which puts the chart's
    // arrow at y 670 and its tip at y 520.
    const float drop = screenOffset() / 9;
    if (step == step::kAttributeChart) {
        mask->showArrowGuide({500, 680 - drop}, -135);
        mask->showGuideTip(step, {340, 530 - drop}, {400, 100}, MaskLayer::Third, {40, 12});
        mask->showArrowTipAni(fire_.hud().chartPosition() - eng::Vec2(10, 0), MaskLayer::AttributeChart);
    } else {
        mask->showArrowGuide({115, 275 - drop}, 45);
        mask->showGuideTip(step, {350, 350 - drop}, {420, 100}, MaskLayer::Normal, {30, 33}, -40);
        mask->showArrowTipAni({70, 180}, MaskLayer::PetAttribute);
    }
}

// Marks nothing, because only a hit completes this step; resetPointOfBirth shows it again after a
// miss. The arrow and the tip follow the boss: for a boss at y 800 they stand at y 655 and 515.
void Lessons::guideToFatalWeakness() {
    const eng::Vec2 boss = fire_.monsters().bossPosition();
    MaskLayer* mask = addMask(fire_, kWholeArena, {}, screenOffset() / 2);
    mask->showArrowGuide(boss + eng::Vec2(30, -145), -175);
    mask->showGuideTip(step::kWeakPointHit, {350, boss.y - 285}, {400, 100}, MaskLayer::Normal, {50, 33}, -20);
}

void Lessons::guideToMonsterSkill() {
    fire_.props().place(kSnareProp);
}

// Forced shots

bool Lessons::missesLesson(const eng::Node& touched, eng::Vec2 point) {
    // Once the weak point has been hit there is no goal, whatever the earlier windows say.
    const int goal = stepDone(step::kWeakPointHit) ? 0 : forcedShot();
    const MonsterInfo* monster = monsterInfo(&touched);
    bool hit = false;
    switch (goal) {
    // Everything but an obstacle counts, walls included, so a shot that meets a wall first
    // completes the step at that touch.
    case step::kBankShotMade: hit = touched.tag() != tag::kObstacle; break;
    case step::kBreakMade: hit = touched.tag() == tag::kBreakable; break;
    case step::kWeakPointHit:
        hit = monster && monster->isBoss() && WeakPoint::attackcriticalPart(touched.position(), point);
        break;
    default: return false;
    }
    // The verdict is kept until the shot ends, where resetPointOfBirth reads it. A hit also marks
    // the goal, which closes its window, so later touches of the shot are not judged against it
    // again.
    guide().setResetState(!hit);
    if (hit)
        mark(goal);
    return !hit;
}

bool Lessons::resetPointOfBirth() {
    // A missed goal is still open, so forcedShot names the same step again. Without a stored miss
    // nothing is taken back. The result true lets Turns give the player another shot without a
    // monsters' turn in between.
    const int missed = guide().getResetState() ? forcedShot() : 0;
    if (missed != 0) {
        fire_.ball().returnToStart();
        // The shot is taken back, and with it what the launch put away.
        fire_.hud().showChart(true);
        fire_.monsters().showAllMonsterHpProgress();
        // A repeated request shows the dialog of the goal step, not of the asking step: first
        // kBankShotAsked, after a miss kBankShotMade.
        if (missed == step::kWeakPointHit)
            guideToFatalWeakness();
        else
            showRemark(missed);
    }
    // Called after every shot, because the skill lesson may start only when the breaking shot has
    // come to rest; the function checks its own window.
    showPlayerGuide();
    return missed != 0;
}

// The active skill

void Lessons::showPlayerGuide() {
    if (!between(step::kBreakMade, step::kSkillReady))
        return;
    // Marked first, so that the lesson starts once.
    mark(step::kSkillReady, false);
    // Without a skill in that place there is nothing to tap, so the two steps that the taps would
    // have led through are marked here instead.
    if (fire_.skills().skillOf(kSkillPet)) {
        guideToUseActiveSkills();
    } else {
        mark(step::kSkillPetShown);
        mark(step::kSkillButtonShown);
    }
}

void Lessons::guideToUseActiveSkills() {
    fire_.skills().makeReady(kSkillPet);
    // The last pet of a team of three does not stand in the third place.
    const eng::Rect hole(fire_.petBar().slotX(kSkillPet) - 70, 25, 130, 200);
    // For a slot at x 500 the hole spans x 430 to 560 and y 25 to 225. The tap on the pet opens
    // its skill tip, where the next mask waits.
    MaskLayer* mask = addMask(fire_, hole, bound(&Lessons::showSkillTip_callBack), screenOffset() / 2);
    mark(step::kSkillPetShown);
    mask->showFingerAni(false);
    mask->showGuideTip(step::kSkillReady, {345, 320}, {380, 100}, MaskLayer::Third, {40, 12});
}

// The tip must be open before the mask is laid, since the hole is cut for the button that belongs
// to it. The tap then uses the skill.
void Lessons::showSkillTip_callBack() {
    fire_.panels().showSkillTip(kSkillPet);
    MaskLayer* mask = addMask(fire_, {365, 220, 150, 60}, bound(&Lessons::useActiveSkill_callBack), screenOffset() / 2);
    mark(step::kSkillButtonShown);
    mask->showFingerAni(true);
}

void Lessons::useActiveSkill_callBack() {
    fire_.panels().useSkill();
}

// Hints

void Lessons::onMonsterSkill() {
    showHint(step::kMonsterSkillHint);
}

void Lessons::onHpProp() {
    showHint(step::kHpPropHint);
}

void Lessons::guideDebuffProps(int propId) {
    switch (propId) {
    case kMineProp: return showHint(step::kMineHint);
    case kVortexProp: return showHint(step::kVortexHint);
    case kSpikesProp: return showHint(step::kSpikesHint);
    // The snare ends here without a hint: guideToMonsterSkill places it after the trap picture has
    // explained it.
    default: break;
    }
}

void Lessons::onTrait() {
    // The step is marked only when the picture is closed, so the tag check is what stops a second
    // picture while the first still stands.
    if (stepDone(step::kTrait) || fire_.childByTag(tag::kGuidePicture))
        return;
    const GuideMgr::sGuideBase hint = guide().getGuideInfo(step::kTrait);
    fire_.addChild(GuidePicture::create(), z::kLesson, tag::kGuidePicture)->showUI(hint.picture, hint.dialog, [] {
        mark(step::kTrait);
    });
}

void Lessons::onWaveCleared() {
    if (stepDone(step::kTrait))
        return;
    // The picture is taken away without being closed by the player, so its callback cannot be
    // relied on to mark the step.
    mark(step::kTrait);
    fire_.removeChildByTag(tag::kGuidePicture);
}

// The result

void Lessons::sendGuideIdMsg() {
    if (areOver())
        return;
    // Relies on each won step having the id right after the step that leads to it: for a won id of
    // 20, step 19 must be done and 20 open. At most one message is sent.
    for (const int won : {step::kObstacleStageWon, step::kAttributeStageWon, step::kTrapStageWon})
        if (between(won - 1, won))
            return GuideMgr::sendGuideIdMessage(won);
}

void Lessons::preventTheNoviceLead() {
    if (areOver())
        return;
    guide().setBattleState(true);
    // Marks one step per call, the first that is open, so the list has to stay in the order of the
    // stages.
    for (const int won :
         {step::kFirstBattleWon, step::kObstacleStageWon, step::kAttributeStageWon, step::kTrapStageWon})
        if (!stepDone(won))
            return mark(won);
}

void Lessons::preventBattleFailure() {
    if (areOver())
        return;
    guide().setBattleState(stepDone(step::kFarewell));
    if (stepDone(step::kFarewell))
        return;
    // The lost stage is the one whose window is open: already begun, with the next stage not yet
    // opened.
    if (between(step::kObstacleStageChosen, step::kAttributeStageOpened)) {
        forget(step::kObstacleStageChosen, step::kObstacleStageWon);
    } else if (between(step::kAttributeStageStarted, step::kTrapStageOpened)) {
        forget(step::kAttributeStageChosen, step::kAttributeStageWon);
        // Comes after forget, so that the chapter list stays done whatever the range covered,
        // while the stage list is open again. The trap stage below follows the same pattern.
        mark(step::kAttributeChapterList, false);
        forget(step::kAttributeStageList, step::kAttributeStageList);
    } else if (between(step::kTrapStageStarted, step::kLastStageOpened)) {
        forget(step::kTrapStageOpened, step::kTrapStageWon);
        mark(step::kTrapChapterList, false);
        forget(step::kTrapStageList, step::kTrapStageList);
    }
}

} // namespace battle
