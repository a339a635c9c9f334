#pragma once

#include <chrono>

namespace host {

/// Keeps the ticks to a fixed rate, whatever the display's own is.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point start) : next_(start) {}

    /// How many ticks have fallen due since the last call. After a stall the game goes on from where it was, and does
    /// not race through the time that it lost.
    int takeDueTicks(Clock::time_point now, float tickSeconds) {
        const auto tick = std::chrono::round<Clock::duration>(std::chrono::duration<float>(tickSeconds));
        int due = 0;
        for (; next_ <= now && due < kMaxTicksAtOnce; ++due)
            next_ += tick;
        if (next_ <= now)
            next_ = now + tick;
        return due;
    }

    [[nodiscard]] Clock::time_point nextTick() const { return next_; }

    /// Enough to keep the game's speed on a machine that draws only twelve frames a second.
    static constexpr int kMaxTicksAtOnce = 5;

private:
    Clock::time_point next_;
};

} // namespace host
