#pragma once

#include "tests/soak/Tamperer.h"
#include "tests/support/Game.h"

class Fire;

namespace soak {

/// What a player owns, as far as the game keeps a copy of it.
struct Belongings {
    int crystals = 0, coins = 0, points = 0, stamina = 0, bagSize = 0;
    /// Template, level and lock, by id.
    std::map<int, std::tuple<int, int, bool>> pets;
    std::map<int, int> materials;
};

/// What the two disagree about, in words; empty when they are the same.
std::string difference(const Belongings& one, const Belongings& other);

/// One run of the game against a new server, through a Tamperer. A test may have many, one after the other; each fails
/// it if a node outlives the engine.
class Sitting final : public test::Game {
public:
    enum class Account { Veteran, Newcomer };

    /// Stops on the login screen. An odd seed plays in a tall window.
    Sitting(Account account, std::uint32_t itsSeed);
    ~Sitting() override;

    /// Steps until nothing is on its way and the screen has slid in.
    void rest();
    /// Breaks the connections; what was on its way is lost.
    void cutConnection();
    void killServer();
    void restartServer();

    /// Null outside a battle.
    [[nodiscard]] Fire* battle() const;
    [[nodiscard]] static Belongings shownBelongings();
    [[nodiscard]] Belongings savedBelongings();
    [[nodiscard]] int ticks() const { return ticks_; }

    Tamperer wire;
    /// Runs before each tick; it is for a scenario to set its scene.
    std::function<void()> watch;
    /// What the player does in rest() while the wire is stalled; it must take time. By default nothing.
    std::function<void()> fidget;

private:
    void TestBody() override {}
    void beforeTick() override;
    void tapServer();

    const Account account_;
    const int nodesBefore_;
    bool serverIsUp_ = true;
    int ticks_ = 0;
};

} // namespace soak
