#pragma once

#include "TextLookup.h"
#include "engine/ui/Button.h"
#include "guide/GuideMgr.h"
#include "tests/support/Game.h"
#include "widgets/ListView.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A `Game` with what the fixtures of the features have in common.
class ScreenTest : public Game {
public:
    static constexpr const char* kRefusal = R"({"result": false, "message": "server_fault"})";

    /// Opens a screen without the way to it.
    void open(void (HubNavigation::*opener)()) {
        hub().setGameBG(false);
        (hub().*opener)();
        settleDown();
    }
    /// Waits for the replies, and for whatever slides in.
    void settleDown() {
        settle();
        wait(1);
    }
    /// Taps the text of that key, such as a button of a message box.
    void tapCaption(const std::string& key) { tapText(getConfigOfchinese(key)); }

    [[nodiscard]] bool isEnabled(const std::string& name) const { return named<eng::Button>(name)->isEnabled(); }

    /// A member of a row of the list that is shown. Throws Stuck when the row is out of view or lacks it.
    template <class T = eng::Button>
    [[nodiscard]] T* inRow(int index, const std::string& name) const {
        const eng::Node* row = shown<ListView>()->rowAt(index);
        T* member = row ? row->find<T>(name) : nullptr;
        if (!member)
            throw Stuck(fmt::format("Row {} shows no {}", index, name));
        return member;
    }
    [[nodiscard]] std::string textInRow(int index, const std::string& name) const {
        return inRow<eng::Label>(index, name)->text();
    }

    /// Marks the tutorial's steps from `first` to `last` as not done, in the game only.
    static void undoSteps(int first, int last) {
        for (int step = first; step <= last; ++step)
            GuideMgr::GetInstance()->setGuideIdState(step, 0, false);
    }
};

} // namespace test
