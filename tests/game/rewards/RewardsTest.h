#pragma once

#include "engine/ui/Button.h"
#include "lingqujiangli/rewardManager.h"
#include "tests/support/Game.h"
#include "widgets/ListView.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// What the tests of the reward screens share.
class RewardsGame : public Game {
public:
    void press(const std::string& name) {
        tap(name);
        settle();
    }

    /// Lets midnight pass while the game is running.
    void sleepOver() {
        clock.advance(86400);
        step(2);
        settle();
    }

    /// A piece of a row of the list that is shown.
    template <class T = eng::Button>
    T* inRow(int index, const std::string& name) const {
        const eng::Node* row = shown<ListView>()->rowAt(index);
        T* piece = row ? row->find<T>(name) : nullptr;
        if (!piece)
            throw Stuck(fmt::format("Row {} shows no {}", index, name));
        return piece;
    }
    [[nodiscard]] std::string textInRow(int index, const std::string& name) const {
        return inRow<eng::Label>(index, name)->text();
    }
    void pressInRow(int index, const std::string& name) {
        tap(inRow(index, name));
        settle();
    }

    [[nodiscard]] bool isEnabled(const std::string& name) const { return named<eng::Button>(name)->isEnabled(); }
};

} // namespace test
