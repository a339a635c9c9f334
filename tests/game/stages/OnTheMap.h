#pragma once

#include "CData.h"
#include "TextLookup.h"
#include "base/Commands.h"
#include "maoxian/LevelMapMgr.h"
#include "server/game/Player.h"
#include "tests/game/ScreenTest.h"
#include "zhujiemian/zhujiemian.h"

#include <gmock/gmock.h>

namespace test {

/// The ways through the maps and the team screens, by touch. The veteran has cleared the stages up to 10203; the star
/// rewards of 10202 and 10203 wait, and 10201 lacks its third star.
class OnTheMap : public ScreenTest {
protected:
    static constexpr int kNextStage = 10204;
    static constexpr int kClaimableStage = 10203;

    /// Taps, and lets the next screen come to rest.
    void go(const std::string& name);
    void go(const eng::Node* node);

    void openAdventure();
    void openEvents();
    /// From anywhere to the stage list of a chapter of any kind.
    void openChapter(int chapter);
    void openInfo(int stage);
    /// From anywhere to the reinforcement list, and on to the start confirmation with the first friend.
    void pickStage(int stage);
    void prepareStage(int stage);
    void openEditor();

    /// The row of the open list with that tag: a chapter, a stage or a player. Throws Stuck when it is out of view.
    [[nodiscard]] eng::Node* row(int tag) const;
    /// The tags of the rows in view, from the top.
    [[nodiscard]] std::vector<int> rows() const;
    /// The text of a member in a row; empty when it has none.
    [[nodiscard]] std::string textIn(int tag, const std::string& member) const;
    [[nodiscard]] int starsIn(int stage) const;
    [[nodiscard]] bool sparkles(int stage) const;

    /// In the editor or on the start confirmation: drags sideways across the team's page.
    void swipe(float distance);
    /// In the editor: the icon of a slot.
    [[nodiscard]] eng::Node* place(int slot) const { return named("duiyuan" + std::to_string(slot)); }
    /// In the slot picker.
    [[nodiscard]] eng::Node* cellOf(int chaid) const;
    /// From the editor and back to it.
    void putInTeam(int slot, int chaid);
    /// The chaids of the current team; 0 for an empty slot.
    static std::array<int, kTeamSize> team();

    /// Takes the tutorial back: the steps up to this one are done, and no later one is.
    static void rewindTutorial(int lastDone);
    /// Taps the middle of the tutorial's rectangle, having checked that the node lies there.
    void followPointerAt(const eng::Node* target);

private:
    void rest();
};

} // namespace test
