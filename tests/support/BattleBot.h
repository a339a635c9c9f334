#pragma once

#include "engine/core/Random.h"
#include "tests/support/Game.h"

class Fire;

namespace test {

/// Plays battles as a player does: it aims at monsters, a little off, drags and lets go, uses the skills that are ready
/// and follows the tutorial's lessons. A turn that does not come throws Stuck.
///
///     playAtHome();
///     BattleBot bot(*this);
///     bot.enter(10102);
///     bot.winQuickly();
///     bot.leaveVictory();
class BattleBot {
public:
    enum class State {
        /// The player may shoot.
        Turn,
        /// The victory screen is up.
        Won,
        /// The revive offer is up.
        Lost,
    };

    /// How it plays its turns.
    enum class Style {
        /// Aims at weak points and monsters, and uses every skill that is ready.
        Intended,
        /// Flings the ball roughly up the field, and never uses a skill.
        Careless,
    };

    explicit BattleBot(Game& game, std::uint32_t seed = 1, Style style = Style::Intended)
        : game_(game), random_(seed), style_(style) {}

    /// @name Getting there without the screens
    ///@{
    /// Makes new pets of these templates the current team, at that level or their highest.
    void setTeam(const std::vector<int>& templates, int level = 1);
    /// The same, each pet at its own level.
    void setTeam(const std::vector<int>& templates, const std::vector<int>& levels);
    /// Gives the player what the stage asks for, and starts it. Returns when the battle's scene runs.
    void enter(int stage);
    ///@}

    /// Waits for the battle's scene.
    Fire& battle();
    /// Steps until the battle needs the player, tapping the tutorial's overlays away.
    State waitForPlayer();

    /// @name In the player's turn
    ///@{
    /// The direction of a weak point that lies open, or else of some monster.
    [[nodiscard]] eng::Vec2 aim();
    /// A real drag that launches the ball in that direction.
    void shoot(eng::Vec2 direction);
    /// Taps the pet with that index and then the skill's button, and waits until the skill is over.
    State useSkill(int pet);
    /// Uses what is ready, and shoots; the careless one only shoots, anywhere up the field.
    void playTurn();
    ///@}

    /// Plays until the battle is won or lost.
    State playToEnd(const std::function<void()>& beforeTurn = [] {});
    /// The same with monsters that fall at a touch and a team that does not fall, so always to the victory screen.
    void winQuickly();
    /// Taps through the victory screen and what follows it, until the battle's scene has gone.
    void leaveVictory();
    /// Turns the revive offer down, and waits likewise.
    void giveUp();

private:
    void followTutorial();
    void waitUntilGone();

    Game& game_;
    eng::Random random_;
    Style style_;
};

} // namespace test
