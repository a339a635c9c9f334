#include "engine/actions/Scheduler.h"

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace eng {

struct Scheduler::Timer {
    /// Null once the timer has stopped.
    Weak<Object> owner;
    /// Where the owner was, to find the timer in byOwner_.
    const Object* ownerAddress;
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
    auto timer = std::make_shared<Timer>(Timer{owner, owner, std::move(key), timing, std::move(function), {}});
    if (gate)
        timer->gate = gate;
    byOwner_[owner].push_back(timer.get());
    timers_.push_back(std::move(timer));
}

const std::vector<Scheduler::Timer*>* Scheduler::timersOf(const Object* owner) const {
    const auto found = byOwner_.find(owner);
    return found == byOwner_.end() ? nullptr : &found->second;
}

void Scheduler::stop(const Object* owner, const TimerKey& key) {
    if (const auto* timers = timersOf(owner))
        for (Timer* timer : *timers)
            if (timer->owner.get() == owner && timer->key == key)
                timer->owner = nullptr;
}

void Scheduler::stopAll(const Object* owner) {
    if (const auto* timers = timersOf(owner))
        for (Timer* timer : *timers)
            if (timer->owner.get() == owner)
                timer->owner = nullptr;
}

bool Scheduler::isScheduled(const Object* owner, const TimerKey& key) const {
    const auto* timers = timersOf(owner);
    return timers && std::any_of(timers->begin(), timers->end(),
                                 [&](const Timer* timer) { return timer->owner.get() == owner && timer->key == key; });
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

    // What a stopped timer captured may start or stop others as it goes, so it goes only when the lists are whole
    // again.
    std::vector<std::shared_ptr<Timer>> stopped;
    for (auto& timer : timers_) {
        if (timer->owner)
            continue;
        const auto same = byOwner_.find(timer->ownerAddress);
        std::erase(same->second, timer.get());
        if (same->second.empty())
            byOwner_.erase(same);
        stopped.push_back(std::move(timer));
    }
    std::erase(timers_, nullptr);
}

} // namespace eng
