#pragma once

#include "CData.h"
#include "engine/input/TouchDispatcher.h"
#include "server/game/Player.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Tour.h"
#include "widgets/ListView.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A veteran at home, with what the tests of the shops and the events have in common.
class Shopping : public ScreenTest {
protected:
    static constexpr int kCrystalsAtStart = 3000;

    void SetUp() override { playAtHome(); }

    /// Unlike ScreenTest's, scrolls the list to the row, and gives null for a member that it lacks.
    template <class T = eng::Node>
    T* inRow(int index, const std::string& member) {
        shown<ListView>()->scrollToRow(index);
        return shown<ListView>()->rowAt(index)->find<T>(member);
    }
    std::string rowText(int index, const std::string& member) { return inRow<eng::Label>(index, member)->text(); }
    /// Within one tick, so that the second tap always comes before the reply to the first.
    void tapTwice(const eng::Node* node) {
        const eng::Vec2 point = middleOf(node);
        for (int taps = 0; taps < 2; ++taps) {
            eng::touches().press(point);
            eng::touches().release(point);
        }
        step();
    }
    void confirm() {
        tap("sure2");
        settle();
    }
    void dismiss() { tapCaption("btn_ok"); }
    void setCrystals(int crystals) {
        editPlayer([crystals](server::Player& player) { player.crystals = crystals; });
    }
    /// What the game and the server agree on; -1 when they do not.
    int balance() {
        settle();
        const int saved = savedCharacter().crystals;
        return gameData().playerRecord.gold == saved ? saved : -1;
    }
};

} // namespace test
