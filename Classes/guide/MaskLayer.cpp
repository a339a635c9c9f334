/*
 * Waits for the tap or swipe that a tutorial step asks for, then runs its callback and removes
 * itself. createMaskLayer() sets the mask up and starts the skip timer, and the show methods add
 * decorations. On a touch the mask looks up GuideMgr's current step, so that step must be set by
 * then. A matching gesture, or a touch once the skip button is up, ends in click_callBack().
 */
#include "guide/MaskLayer.h"

#include "TextLookup.h"
#include "guide/GuideArt.h"
#include "guide/GuideMgr.h"
#include "rules/Milestones.h"

namespace {

// From back to front: bubble, text and arrows at 10, speaker at 12, finger at 13, skip button at
// 20.
constexpr int kDecorationZ = 10;
constexpr int kSpeakerZ = 12;
constexpr int kSkipZ = 20;
constexpr float kSkipSeconds = 30;
constexpr float kSwipeLength = 50;
constexpr int kMostFingerFrames = 20;
/// Below this height the skip button stands above what it belongs to, and from there on below it.
constexpr float kLowOnScreen = 400;

bool isSwipeStep(int step) {
    return step == milestone::kSwipeLeft || step == milestone::kSwipeRight;
}

std::vector<std::string> fingerFrames() {
    eng::pictures().addSheet("ccbResources/newbieGuide/finger.plist");
    std::vector<std::string> frames;
    for (int number = 1; number <= kMostFingerFrames; ++number) {
        // Number 7 becomes click_0007.png. Numbers that the sheet lacks are left out, so the
        // animation may have fewer than 20 frames, or none.
        std::string name = formatText("click_%04d.png", number);
        if (eng::pictures().find(name))
            frames.push_back(std::move(name));
    }
    return frames;
}

/// From a bubble's middle to its speaker's.
eng::Vec2 speakerOffset(MaskLayer::eDIALOG kind) {
    switch (kind) {
    case MaskLayer::Short: return {-190, 40};
    case MaskLayer::Normal: return {-210, 80};
    case MaskLayer::Third: return {-240, 40};
    default: return {-230, 40};
    }
}

/// Where the skip button goes with each dialog type: how far below a high bubble, and where when there is no bubble.
struct SkipPlace {
    float drop;
    eng::Vec2 alone;
};

SkipPlace skipPlace(int dialogType) {
    switch (dialogType) {
    case MaskLayer::Long: return {69, {500, 535}};
    case MaskLayer::Normal: return {8, {512, 507}};
    case MaskLayer::Third: return {55, {512, 510}};
    case MaskLayer::Short: return {51, {470, 502}};
    case MaskLayer::kPictureDialog: return {51, {500, 635}};
    default: return {51, {512, 471}};
    }
}

} // namespace

MaskLayer* MaskLayer::createMaskLayer(eng::Rect rect, eng::Callback callback, float offset, bool swallow) {
    auto* mask = eng::create<MaskLayer>();
    mask->setTag(kTag);
    mask->setClickRect(rect);
    mask->setCallback(std::move(callback));
    mask->SetTouchEventSwallow(swallow);
    mask->offset_ = offset;
    mask->takeTouches(priority::kGuideMask);
    mask->scheduleOnce(&MaskLayer::skipCurGuide, kSkipSeconds);
    return mask;
}

void MaskLayer::showFingerAni(bool upright, eng::Vec2 point) {
    if (finger_)
        return;
    const std::vector<std::string> frames = fingerFrames();
    // The mask then has no finger, and skipPosition() goes by the dialog type unless there is a
    // bubble.
    if (frames.empty())
        return;
    const eng::Vec2 target = point.x == point.y ? rect_.middle() : point;
    finger_ = addAt(eng::Sprite::create(frames.front()), target - eng::Vec2(0, 10), kSpeakerZ + 1);
    finger_->setRotation(upright ? 0 : -120);
    finger_->run(act::forever(act::animate(frames, 0.08F)));
}

void MaskLayer::showGuideTip(int step, eng::Vec2 point, eng::Size box, eDIALOG kind, eng::Vec2 textShift,
                             float speakerShift) {
    // skipPosition() needs the kind later, for the drop below a high bubble.
    setDialogType(kind);
    bubble_ = addAt(guide_art::bubble(kind), point, kDecorationZ);
    addAt(guide_art::text(GuideMgr::GetInstance()->getGuideInfo(step).dialog, box), point + textShift, kDecorationZ);
    addAt(guide_art::speaker(), point + speakerOffset(kind) + eng::Vec2(speakerShift, 0), kSpeakerZ);
}

void MaskLayer::showArrowGuide(eng::Vec2 point, float degrees) {
    addAt(guide_art::sprite("arrow"), point, kDecorationZ)->setRotation(degrees);
}

void MaskLayer::showArrowTipAni(eng::Vec2 point, eTIPBG picture) {
    static constexpr std::array kNames{"attrRestraint", "friendSkillDec", "gateDec", "petAttritube", "petInfoDec"};
    // The enum starts at 1 and the array at 0, so FriendSkill, which is 2, takes kNames[1]. The
    // check keeps the index within the five names.
    if (picture < AttributeChart || picture > PetInfo)
        return;
    addAt(guide_art::sprite(kNames[picture - AttributeChart]), point, kDecorationZ)
        ->run(act::forever(act::sequence({act::fadeIn(0.5F), act::delay(0.25F), act::fadeOut(0.5F)})));
}

void MaskLayer::click_callBack() {
    // The callback may remove the mask's parent, as GuideOverlay::close() does, so the mask is
    // held until this method ends.
    const eng::Hold hold(this);
    unschedule(&MaskLayer::skipCurGuide);
    if (const eng::Callback callback = std::exchange(callback_, {}))
        callback();
    removeFromParent();
}

// Once the skip button shows, a touch anywhere marks the step as done without reporting it. Before
// that, a tap counts only inside the rectangle and outside the swipe steps. With an offset of 40,
// a touch at y 500 is tested at 460.
bool MaskLayer::onTouchBegan(const eng::Touch& touch) {
    GuideMgr* guide = GuideMgr::GetInstance();
    const int step = guide->getCurGuideId();
    if (skipShown_) {
        guide->setGuideIdState(step, 1, false);
        skipShown_ = false;
        click_callBack();
    } else if (!isSwipeStep(step) && rect_.contains(touch.location - eng::Vec2(0, offset_))) {
        click_callBack();
    }
    return swallow_;
}

void MaskLayer::onTouchEnded(const eng::Touch& touch) {
    GuideMgr* guide = GuideMgr::GetInstance();
    const int step = guide->getCurGuideId();
    // Negative towards the left, so the left step flips the sign: from x 300 to 240 is -60, which
    // becomes 60 and exceeds the required 50.
    const float toTheRight = touch.location.x - touch.start.x;
    if (isSwipeStep(step) && (step == milestone::kSwipeRight ? toTheRight : -toTheRight) > kSwipeLength) {
        guide->setGuideIdState(step, 1, true);
        click_callBack();
    }
}

void MaskLayer::skipCurGuide() {
    skipShown_ = true;
    auto* button = addAt(guide_art::sprite("skipBtn"), skipPosition(), kSkipZ);
    button->addAt(eng::Label::create(getConfigOfchinese("guide_skip"), 22), button->size().middle())
        ->setColor({109, 46, 31});
}

// Looks for something to place the button by, in the order bubble, finger, dialog type.
eng::Vec2 MaskLayer::skipPosition() const {
    if (bubble_) {
        const float height = bubble_->height();
        // For a Short bubble 200 high, the button stands 100 + 30 = 130 above its middle when that
        // is at y 300, and 50 + 51 = 101 below it at y 470.
        const float rise = bubble_->y() < kLowOnScreen ? height / 2 + 30 : -height / 4 - skipPlace(dialogType_).drop;
        return bubble_->position() + eng::Vec2(bubble_->width() / 3 + 8, rise);
    }
    if (finger_) {
        const float rise = finger_->y() < kLowOnScreen ? 33 : -finger_->height() / 2 - 35;
        return finger_->position() + eng::Vec2(finger_->width() / 3, rise);
    }
    return skipPlace(dialogType_).alone;
}
