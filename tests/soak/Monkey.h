#pragma once

#include "engine/core/Random.h"
#include "tests/soak/Sitting.h"

namespace soak {

/// A player who touches at random, but likes real controls, and most of all those that it has seldom tried.
class Monkey {
public:
    Monkey(Sitting& game, std::uint32_t seed) : game_(game), random_(seed) {}

    /// One tap, drag or hold, and the pause after it, which may be none.
    void touch();
    /// Behaves like a sensible player until the home page is open and answers to a tap: waits for overlays, answers
    /// boxes, follows the tutorial, wins battles and goes back. Throws test::Stuck when that gets nowhere.
    /// It also stops once `unless` holds.
    void goHome(const test::Driver::Condition& unless = {});
    /// Aims at a monster. False unless it is the player's turn in a battle.
    bool shoot();

    /// The latest touches, for the message of a failure.
    [[nodiscard]] std::string trail() const;

private:
    struct Control {
        eng::Node* node;
        /// Tells it from the game's other controls, and stays the same when its screen is opened again.
        std::string key;
    };
    using Taste = std::function<float(const Control&)>;

    [[nodiscard]] std::vector<Control> controls() const;
    /// Touches one of the controls, chosen by weight. False when there is none, or something lies over it.
    bool useControl(const Taste& taste, double holdSeconds = 0);
    [[nodiscard]] float curiosity(const Control& control) const;
    /// False when the tutorial asks for nothing.
    bool followTutorial();
    void swipe(eng::Vec2 from, eng::Vec2 to);
    void typeSomething();
    void pause();
    [[nodiscard]] eng::Vec2 anywhere();
    void note(std::string what);

    void stepTowardsHome();
    [[nodiscard]] bool homeAnswers();

    Sitting& game_;
    eng::Random random_;
    std::map<std::string, int> uses_;
    /// The buttons that were found covered since the last one that worked.
    std::set<std::string> covered_;
    std::deque<std::string> trail_;
};

/// Lets the monsters fall at the next touch, or the team at the next blow.
void rigVictory(Fire& battle);
void rigDefeat(Fire& battle);

} // namespace soak
