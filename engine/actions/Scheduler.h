#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

/// Tells one owner's timers apart: a member function, or a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}
    template <class Member>
    requires std::is_member_function_pointer_v<Member> TimerKey(Member member)
        : bytes_(reinterpret_cast<const char*>(&member), sizeof member) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

/// Runs timers on the ticks of the director. A timer ends with its owner, which is held while the timer fires. It fires
/// at most once a tick and never catches up. Starting one that is already there replaces it and starts its wait anew.
class Scheduler {
public:
    struct Timing {
        /// Seconds between firings, and before the first; 0 is every tick.
        float interval = 0;
        bool repeat = true;
    };
    /// Is given the seconds since it started or last fired.
    using Function = std::function<void(float)>;

    /// With a `gate`, time only passes while that node is in the running scene.
    void start(Object* owner, TimerKey key, Timing timing, Function function, Node* gate = nullptr);

    /// For objects in no scene; nodes have Node::schedule. The member takes the elapsed seconds, or nothing.
    template <class T, class Member>
    void every(float interval, T* owner, Member member) {
        start(owner, member, {interval, true}, weakCall(owner, member));
    }
    template <class T, class Member>
    void once(float delay, T* owner, Member member) {
        start(owner, member, {delay, false}, weakCall(owner, member));
    }

    void stop(const Object* owner, const TimerKey& key);
    void stopAll(const Object* owner);
    [[nodiscard]] bool isScheduled(const Object* owner, const TimerKey& key) const;

    /// Slows down or speeds up timers, actions and timelines alike.
    void setTimeScale(float scale) { timeScale_ = scale; }
    [[nodiscard]] float timeScale() const { return timeScale_; }

    void advance(float seconds);

private:
    struct Timer;

    /// The timers of one owner, which may include stopped ones and, after the owner has gone, those of an earlier
    /// object at the same address.
    [[nodiscard]] const std::vector<Timer*>* timersOf(const Object* owner) const;

    /// In the order of starting.
    std::vector<std::shared_ptr<Timer>> timers_;
    /// The same by owner, so that stopping and starting need not look through all of them.
    std::unordered_map<const Object*, std::vector<Timer*>> byOwner_;
    float timeScale_ = 1;
};

Scheduler& scheduler();

/// Sums of ticks fall a hair short of round durations; a wait that is this close to its end is over.
inline constexpr float kTimeTolerance = 1e-4F;

} // namespace eng
