#pragma once

#include "tests/support/BattleBot.h"

#include <optional>

namespace test {

/// What the screen asks of a player who knows nothing of the game.
struct Cue {
    enum Kind {
        /// A dialog, a picture or an explanation, which any tap closes.
        Read,
        /// A finger taps a place.
        Tap,
        /// A finger slides across the screen.
        Swipe,
        /// The battle waits for a shot.
        Turn,
        Victory,
        Defeat,
    };

    Kind kind = Read;
    /// The tutorial's current step.
    int step = 0;
    /// The mask or dialog that asks; null in a free turn and at a battle's end.
    eng::Weak<eng::Node> overlay = {};
    /// Where the finger taps, in the window.
    eng::Vec2 point = {};

    /// What the overlay says.
    std::string text = {};

    /// Such as "2002-tap".
    [[nodiscard]] std::string name() const;
};

/// What the bubble of a mask or dialog draws, in the window; empty when it has none.
[[nodiscard]] std::optional<eng::Rect> bubbleIn(const eng::Node& overlay);

/// Goes through the tutorial doing only what the screen points at, and lets a BattleBot shoot where the player is free.
/// It goes by the fingers that are drawn, not by the rectangles that the masks accept.
///
///     while (const auto cue = follower.nextCue())
///         follower.obey(*cue);
class TutorialFollower {
public:
    explicit TutorialFollower(Game& game) : game_(game), bot_(game) {}

    /// Waits for the next cue to stand still. Empty when the game has left the player alone for a while.
    std::optional<Cue> nextCue();
    void obey(const Cue& cue);

    /// What is wrong with the way a cue is shown: a finger on no control or under a bubble, a bubble that is empty or
    /// outside the window.
    [[nodiscard]] std::vector<std::string> flaws(const Cue& cue) const;

    /// The team falls at the next blow.
    bool loseBattles = false;
    /// Monsters fall at a touch, for tests that play the same battles many times.
    bool easyBattles = false;

private:
    [[nodiscard]] std::optional<Cue> look() const;
    [[nodiscard]] bool isOnControl(eng::Vec2 point) const;
    void copySwipe();
    void takeTurn();

    Game& game_;
    BattleBot bot_;
    eng::Random random_{1};
};

} // namespace test
