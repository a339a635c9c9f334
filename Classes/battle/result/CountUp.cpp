#include "battle/result/CountUp.h"

#include "widgets/Screen.h"

namespace {

constexpr const char* kTimer = "count";
constexpr float kStartScale = 0.28F;
constexpr float kCountingScale = 1.29F;
constexpr float kScaleSeconds = 0.1F;
/// Divided by the target, this is the time between two steps.
constexpr float kPace = 0.3F;
constexpr int kSteps = 10;

void finishCount(eng::Label* label, int target) {
    label->unschedule(kTimer);
    label->setNumber(target);
    label->run(act::scaleTo(kScaleSeconds, 1));
}

void startCount(eng::Label* label, int target) {
    if (target <= 0)
        return finishCount(label, 0);

    const long long step = (target - 1) / kSteps + 1;
    label->schedule(kTimer, kPace / static_cast<float>(target), [=, shown = std::make_shared<long long>()] {
        label->setNumber(*shown);
        *shown += step;
        if (*shown > target)
            finishCount(label, target);
    });
}

} // namespace

void countUp(eng::Label* label, int target, float delay) {
    label->setVisible(false);
    label->setNumber(0);
    label->setScale(kStartScale);
    label->runSequence({act::delay(delay), act::show(), act::scaleTo(kScaleSeconds, kCountingScale),
                        act::call([=] { startCount(label, target); })});
}
