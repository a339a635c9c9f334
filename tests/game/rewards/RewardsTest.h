#pragma once

#include "engine/ui/Button.h"
#include "lingqujiangli/rewardManager.h"
#include "rules/TimeUnits.h"
#include "tests/game/ScreenTest.h"
#include "widgets/ListView.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// What the tests of the reward screens share.
class RewardsGame : public ScreenTest {
public:
    void press(const std::string& name) {
        tap(name);
        settle();
    }

    /// Lets midnight pass while the game is running.
    void sleepOver() {
        clock.advance(kSecondsPerDay);
        step(2);
        settle();
    }

    void pressInRow(int index, const std::string& name) {
        tap(inRow(index, name));
        settle();
    }
};

} // namespace test
