#pragma once

#include "tests/support/Driver.h"

#include <chrono>
#include <thread>

namespace test {

/// Waits in real time for something that other threads bring about; the game's time stands still. The limit is only
/// there to turn a hang into a message.
inline void awaitReally(const Driver::Condition& condition, const std::string& what) {
    using namespace std::chrono_literals;
    if (condition())
        return;
    const auto limit = std::chrono::steady_clock::now() + 5min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw Stuck("waited in vain for " + what);
        std::this_thread::sleep_for(100us);
    }
}

} // namespace test
