/*
 * Lets the engine's scheduler drive a callback through a timer object, whose life the caller
 * controls by keeping the returned reference.
 */
#include "net/KXPerformSelector.h"

#include "engine/actions/Scheduler.h"

eng::Ref<KXPerformSelector> KXPerformSelector::PerformSelector(eng::Callback function, float interval, bool repeat) {
    auto timer = eng::makeRef<KXPerformSelector>();
    timer->function_ = std::move(function);
    constexpr auto kTick = &KXPerformSelector::PSCallFun;
    eng::scheduler().start(timer, kTick, {interval, repeat}, eng::weakCall(timer.get(), kTick));
    return timer;
}

void KXPerformSelector::Release() {
    eng::scheduler().stopAll(this);
}
