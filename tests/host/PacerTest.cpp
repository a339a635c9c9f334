/*
 * Feeds a pacer made-up moments, so that frame rates and stalls are tried without waiting, and
 * counts the fixed ticks it hands out.
 */
#include "host/Pacer.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace std::chrono_literals;
using Moment = host::Pacer::Clock::time_point;

constexpr float kTick = 1.F / 60;

TEST(Pacer, TicksSixtyTimesASecondAtAnyDisplayRate) {
    for (const int rate : {24, 60, 144}) {
        host::Pacer pacer{Moment()};
        int ticks = 0;
        for (int frame = 0; frame < 10 * rate; ++frame)
            ticks += pacer.takeDueTicks(Moment(frame * 1'000'000us / rate), kTick);
        // Ten seconds owe 600 ticks; the last frame comes just before the end, hence the
        // tolerance.
        EXPECT_NEAR(ticks, 600, 2) << rate;
    }
}

TEST(Pacer, DoesNotRaceAfterAStall) {
    host::Pacer pacer{Moment()};
    EXPECT_EQ(pacer.takeDueTicks(Moment(1min), kTick), host::Pacer::kMaxTicksAtOnce);
    // The minute owed 3600 ticks; those above the cap are dropped, not handed out later.
    EXPECT_EQ(pacer.takeDueTicks(Moment(1min + 1ms), kTick), 0);
}

} // namespace
} // namespace test
