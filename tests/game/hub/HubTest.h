#pragma once

#include "CData.h"
#include "server/game/Player.h"
#include "tests/game/ScreenTest.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A veteran on the home page, who has asked nothing yet.
class AtHome : public ScreenTest {
protected:
    AtHome() {
        playAtHome();
        forgetRequests();
    }

    /// Builds the home page anew.
    void comeHome() {
        hub().removeChild1();
        hub().openzhuangtaiLoad();
        settle();
    }

    /// Pushes the player's record with some of its members changed.
    void pushPlayer(std::initializer_list<std::pair<const char*, Json::Value>> changes);

    void answerBox(const std::string& captionKey) {
        tapCaption(captionKey);
        settle();
    }
};

} // namespace test
