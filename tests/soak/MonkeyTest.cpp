// Random touches, with a walk to the home page after every hundred or so.

#include "tests/soak/Monkey.h"
#include "tests/soak/Scenarios.h"
#include "tests/soak/Script.h"
#include "tests/soak/Tally.h"

#include "CData.h"
#include "battle/Fire.h"
#include "battle/team/Slingshot.h"
#include "engine/scene/Census.h"
#include "guide/GuideMgr.h"
#include "rules/Milestones.h"
#include "server/features/Mail.h"
#include "server/game/Player.h"
#include "server/game/World.h"
#include "zhujiemian/zhujiemian.h"

namespace soak {
namespace {

struct Shard {
    int seed, touches;

    [[nodiscard]] bool isNewcomer() const { return seed % 8 < 2; }
    friend std::ostream& operator<<(std::ostream& out, const Shard& shard) { return out << "seed" << shard.seed; }
};

std::vector<Shard> shards(int count, int touches) {
    std::vector<Shard> all;
    for (int seed = 1; seed <= count; ++seed)
        all.push_back({seed, touches});
    return all;
}

class RandomTouches : public ::testing::TestWithParam<Shard> {
protected:
    /// Touches go on for this long with the same latency, and then home must be in reach.
    static constexpr int kRound = 125;

    /// Chance alone would seldom get six taps deep, so most rounds begin somewhere along a scenario.
    void getSomewhere() {
        static constexpr std::array kBehindNoButton{&HubNavigation::openJl_main, &HubNavigation::openCompetition,
                                                    &HubNavigation::openZhaohuanpt, &HubNavigation::openZhaohuanqiji,
                                                    &HubNavigation::openOtherRankingPanel};
        const int dice = random.below(20);
        if (dice == 0)
            return (hub().*kBehindNoButton[random.below(kBehindNoButton.size())])();
        const Scenario& guide =
            dice < 4 ? scenario("Battle") : scenarios()[random.below(static_cast<int>(scenarios().size()))];
        const std::vector<std::string> steps = stepsOf(guide.script);
        const int count = static_cast<int>(steps.size()) - random.below(3);
        try {
            for (int step = 0; step < count && guide.start == Scenario::Start::Home; ++step)
                perform(game, steps[step]);
        } catch (const test::Stuck&) {
            // This player is not the one that the script was written for.
        }
    }

    void playRound() {
        game.wire.latency = std::array{0, 0, 5, 40}[random.below(4)];
        for (int touches = 0; touches < kRound; ++touches) {
            monkey.touch();
            steerBattle();
            if (random.below(40) == 0)
                game.draw();
            if (const zhujiemian* home = zhujiemian::existing(); home && home->isRunning())
                for (std::size_t screen = 0; screen < visits.size(); ++screen)
                    visits[screen] += home->isOpen(static_cast<HubScreen>(screen)) ? 1 : 0;
        }
        game.wire.latency = 0;
    }

    /// Left to itself a battle would take most of the touches, and a veteran would never lose one.
    void steerBattle() {
        Fire* battle = game.battle();
        battleTouches += battle ? 1 : 0;
        battles += battle && touchesInBattle == 0 ? 1 : 0;
        touchesInBattle = battle ? touchesInBattle + 1 : 0;
        if (touchesInBattle > 15 && battle->slingshot().isReady())
            (touchesInBattle < 30 && random.below(3) == 0 ? rigDefeat : rigVictory)(*battle);
    }

    /// A new day, with the means to do everything again; now and then with none at all.
    void changeFortunes() {
        game.clock.advance(random.below(2) * kSecondsPerDay);
        game.editPlayer([this](server::Player& me) {
            if (random.below(5) == 0) {
                me.crystals = me.coins = me.points = me.stamina = 0;
                return;
            }
            me.grant({.stamina = 30, .coins = 100'000, .crystals = 1500, .points = 2000, .tickets = {{1, 1}}});
            me.extraBagSlots += std::max(static_cast<int>(me.pets.size()) + 15 - me.bagSize(), 0);
            server::sendSystemMail(me, "", "A gift", {.pets = {240}, .materials = {{1, 5}}});
        });
        game.rest();
    }

    const Shard shard = GetParam();
    Sitting game{shard.isNewcomer() ? Sitting::Account::Newcomer : Sitting::Account::Veteran,
                 static_cast<std::uint32_t>(shard.seed)};
    Monkey monkey{game, game.seed};
    eng::Random random{game.seed};
    const std::vector<std::vector<std::string>> screens = matchesIn("Classes/zhujiemian/HubScreen.h", R"(^ +(\w+),$)");
    std::vector<int> visits = std::vector<int>(screens.size());
    int battles = 0, battleTouches = 0, touchesInBattle = 0;
};

TEST_P(RandomTouches, BreakNothing) {
    // The home page has a few more with every badge and offer; one leaked screen has more than this.
    constexpr int kSpareNodes = 30;
    int firstCount = 0;
    for (int touches = 0; touches < shard.touches; touches += kRound) {
        if (touches > 0)
            getSomewhere();
        playRound();
        try {
            monkey.goHome();
        } catch (const test::Stuck& stuck) {
            FAIL() << stuck.what() << " after " << touches + kRound << " touches, " << monkey.trail();
        }
        game.wait(3);
        game.rest();
        ASSERT_EQ(difference(Sitting::shownBelongings(), game.savedBelongings()), "") << monkey.trail();
        firstCount = firstCount == 0 ? eng::liveNodeCount() : firstCount;
        ASSERT_LE(eng::liveNodeCount(), firstCount + kSpareNodes) << "after " << touches + kRound << " touches";
        if (stepDone(milestone::kMainTutorialOver))
            changeFortunes();
    }

    tally("touches", shard.touches);
    tally("touches: walks home", shard.touches / kRound);
    tally("touches: battles", battles);
    tally("touches in battles", battleTouches);
    tally("touches: minutes of play", game.ticks() / 3600);
    for (std::size_t screen = 0; screen < visits.size(); ++screen)
        tally("screen " + screens[screen][0], visits[screen]);
}

INSTANTIATE_TEST_SUITE_P(Short, RandomTouches, ::testing::ValuesIn(shards(3, 500)),
                         ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Full, RandomTouches, ::testing::ValuesIn(shards(40, 2500)),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace soak
