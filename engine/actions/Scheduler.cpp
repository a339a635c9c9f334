#include "engine/actions/Scheduler.h"

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace eng {

struct Scheduler::Timer {
    /// Null once the timer has stopped.
    Weak<Object> owner;
    TimerKey key;
    Timing timing;
    Function function;
    std::optional<Weak<Node>> gate;
    double elapsed = 0;
};

Scheduler& scheduler() {
    return service<Scheduler>();
}

void Scheduler::start(Object* owner, TimerKey key, Timing timing, Function function, Node* gate) {
    stop(owner, key);
    auto timer = std::make_shared<Timer>(Timer{owner, std::move(key), timing, std::move(function), {}});
    if (gate)
        timer->gate = gate;
    timers_.push_back(std::move(timer));
}

void Scheduler::stop(const Object* owner, const TimerKey& key) {
    for (const auto& timer : timers_)
        if (timer->owner.get() == owner && timer->key == key)
            timer->owner = nullptr;
}

void Scheduler::stopAll(const Object* owner) {
    for (const auto& timer : timers_)
        if (timer->owner.get() == owner)
            timer->owner = nullptr;
}

bool Scheduler::isScheduled(const Object* owner, const TimerKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& timer) { return timer->owner.get() == owner && timer->key == key; });
}

void Scheduler::advance(float seconds) {
    // Timers started along the way are beyond this count, and wait for the next tick.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        Node* gate = timer.gate ? timer.gate->get() : nullptr;
        if (!timer.owner || (timer.gate && !(gate && gate->isRunning())))
            continue;
        timer.elapsed += seconds;
        if (timer.elapsed + kTimeTolerance < timer.timing.interval)
            continue;
        const Ref<Object> owner = timer.owner.lock();
        const Hold hold(gate);
        if (!timer.timing.repeat)
            timer.owner = nullptr;
        timer.function(static_cast<float>(std::exchange(timer.elapsed, 0)));
    }

    // What a stopped timer captured may start or stop others as it goes, so it goes only when the list is whole again.
    std::vector<std::shared_ptr<Timer>> stopped;
    for (auto& timer : timers_)
        if (!timer->owner)
            stopped.push_back(std::move(timer));
    std::erase(timers_, nullptr);
}

} // namespace eng
