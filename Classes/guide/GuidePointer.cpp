/*
 * Puts a touch mask with an optional finger and bubble over one place, and tells which step is
 * due. Unless it is unmarked, a step counts as done once its pointer appears, not when it is
 * tapped, so stepDue() turns false from then on.
 */
#include "guide/GuidePointer.h"

#include "engine/scene/Director.h"

namespace {

constexpr int kOnLayerZ = 14;
constexpr int kOnSceneZ = 1;

} // namespace

MaskLayer* showPointer(const GuidePointer& pointer, eng::Callback onTap) {
    MaskLayer* mask = MaskLayer::createMaskLayer(pointer.rect, std::move(onTap), pointer.offset);
    // This also makes the step current, which the mask reads on a touch; Unmarked leaves the
    // current step to the caller.
    if (pointer.mark != GuidePointer::Unmarked)
        GuideMgr::GetInstance()->setGuideIdState(pointer.step, 1, pointer.mark == GuidePointer::Reported);
    if (pointer.finger != GuidePointer::NoFinger)
        mask->showFingerAni(pointer.finger == GuidePointer::Upright);
    if (const auto& tip = pointer.tip)
        mask->showGuideTip(tip->step != 0 ? tip->step : pointer.step, tip->at, tip->box, tip->kind, tip->textShift,
                           tip->speakerShift);
    if (pointer.parent)
        return pointer.parent->addChild(mask, kOnLayerZ);
    return eng::director().runningScene()->addChild(mask, kOnSceneZ);
}

bool stepDue(int step, int after) {
    return stepDone(after) && !stepDone(step);
}

// When several steps are due, the order of the pairs decides.
int firstStepDue(std::initializer_list<std::pair<int, int>> steps) {
    for (const auto& [step, after] : steps)
        if (stepDue(step, after))
            return step;
    return 0;
}
