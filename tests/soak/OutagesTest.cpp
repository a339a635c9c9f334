// The connection cut, or the server killed, in the middle of a request.

#include "tests/soak/Monkey.h"
#include "tests/soak/Scenarios.h"
#include "tests/soak/Script.h"
#include "tests/soak/Tally.h"

#include "TextLookup.h"
#include "battle/BattleRevive.h"
#include "net/SocketManager.h"
#include "rules/StageRules.h"
#include "zhujiemian/zhujiemian.h"

namespace soak {
namespace {

// One way for things to go wrong, and the parameter of every suite here. The printed form becomes
// part of the test's name, so it has to be unique within a suite and made of letters, digits and
// underscores alone.
struct Outage {
    enum Moment { BeforeTheRequest, AfterTheRequest, AfterThePushes };

    std::string scenario;
    int command;
    Moment moment;
    bool killsServer;

    friend std::ostream& operator<<(std::ostream& out, const Outage& outage) {
        // Indexed by the value of `moment`, so the order has to be that of the enumerators.
        constexpr std::array kMoments{"BeforeTheRequest", "AfterTheRequest", "AfterThePushes"};
        return out << outage.scenario << outage.command << (outage.killsServer ? "Killed" : "Cut")
                   << kMoments[outage.moment];
    }
};

// Six outages for each command: three moments, each with the connection cut and with the server
// killed.
std::vector<Outage> outagesOf(const std::string& name, const std::vector<int>& commands) {
    std::vector<Outage> all;
    for (const int command : commands)
        for (const auto moment : {Outage::BeforeTheRequest, Outage::AfterTheRequest, Outage::AfterThePushes})
            for (const bool kills : {false, true})
                all.push_back({name, command, moment, kills});
    return all;
}

/// During every deed, and every request of the way in.
std::vector<Outage> allOutages() {
    std::vector<Outage> all;
    for (const Scenario& scenario : scenarios()) {
        // From the home page only the deeds count, so a row without deeds adds nothing. The others
        // also give their news: Login has five commands and so thirty outages, Contacts has three
        // but loses the broadcast and gives twelve.
        std::vector<int> commands = scenario.start == Scenario::Start::Home ? scenario.deeds : scenario.commands();
        std::erase(commands, cmd::kBroadcast);
        std::ranges::copy(outagesOf(scenario.name, commands), std::back_inserter(all));
    }
    return all;
}

bool isConnected() {
    return SocketManager::getInstance()->GetServerState() == ServerState::Connected;
}

// Plays one scenario through one outage. The hooks that breakDown puts on the wire share `stage`
// and move it forward only; the aliases below give this fixture a suite name for each kind of
// expectation.
class Outages : public ::testing::TestWithParam<Outage> {
protected:
    /// Plays the scenario up to the step that sends the command. Returns what the player had before that step.
    Belongings playUpToRequest() {
        if (played.prepare)
            played.prepare(*game);
        game->rest();
        Belongings before;
        for (const std::string& step : stepsOf(played.script)) {
            // Read anew before each step, so what is returned dates from just before the step that
            // sent the request. Scenarios that begin with the login get a default value, which is
            // not to be compared with anything.
            if (played.start == Scenario::Start::Home)
                before = game->savedBelongings();
            perform(*game, step);
            // Looked at after the whole step; the rest of the script is left unplayed. Requests of
            // the login do not count, since sitDown clears the record.
            if (game->wire.requested.contains(outage.command))
                return before;
        }
        // Nothing in these tests catches this, so a script that no longer sends its command fails
        // the test instead of passing without an outage.
        throw test::Stuck("the request was not sent");
    }

    /// The same, with the outage.
    Belongings breakDown() {
        // The hooks have to be in place before the script begins. The first matching request
        // starts the outage; with BeforeTheRequest that one and any that follow are dropped until
        // the stage is Over.
        game->wire.onRequest = [this](int command) {
            if (stage == Stage::Waiting && command == outage.command)
                stage = Stage::Breaking;
            return stage == Stage::Breaking && outage.moment == Outage::BeforeTheRequest ? server::Verdict::drop()
                                                                                         : server::Verdict::pass();
        };
        game->wire.onFrame = [this](const Tamperer::Frame& frame) {
            // The frame that moves the stage to Losing is itself lost. With AfterTheRequest that
            // is the first frame of any command; with AfterThePushes the frames before the reply
            // still arrive, and the reply is the first to go.
            if (stage == Stage::Breaking &&
                (outage.moment != Outage::AfterThePushes || frame.command == outage.command))
                stage = Stage::Losing;
            return stage == Stage::Losing ? std::vector<std::string>() : std::vector{frame.text};
        };
        game->wire.onTick = [this] {
            // The break waits until the wire is empty, so frames on their way are dealt with
            // first. It comes once: when the stage is Over, all three hooks let everything
            // through, as the reconnect needs.
            if ((stage != Stage::Breaking && stage != Stage::Losing) || !game->wire.isEmpty())
                return;
            stage = Stage::Over;
            outage.killsServer ? game->killServer() : game->cutConnection();
        };
        return playUpToRequest();
    }

    /// The player finds out, tries in vain while the server is down, and then with success.
    void reconnect() {
        game->wait(2);
        // Some requests have no overlay to watch the connection; the next one that has finds it broken.
        const auto knows = [this] { return game->boxText() == getConfigOfchinese("socketErrConnection"); };
        Monkey(*game, 1).goHome(knows);
        // The way home may have sent nothing that notices. This tap opens the screen that the
        // Collection scenario uses to ask for its data, and that request runs into the broken
        // connection.
        if (!knows())
            game->tap("kuaijie_tujian");
        game->waitForBox("socketErrConnection");
        // With the server still down, the first attempt has to end in the same box again. After a
        // mere cut there is no such attempt, and the press below is the first.
        if (outage.killsServer) {
            perform(*game, "!");
            game->waitForBox("socketErrConnection");
            game->restartServer();
        }
        perform(*game, "!");
        perform(*game, "~1.5");
        // A failed ASSERT leaves only this function, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(isConnected());
        ASSERT_FALSE(game->isLoading());
    }

    void expectTheTruthAtHome() {
        Monkey monkey(*game, 1);
        try {
            monkey.goHome();
        } catch (const test::Stuck& stuck) {
            FAIL() << stuck.what() << ' ' << monkey.trail();
        }
        EXPECT_EQ(difference(Sitting::shownBelongings(), game->savedBelongings()), "");
    }

    // BeforeTheRequest can go from Breaking straight to Over, as no frame need arrive in between.
    enum class Stage { Waiting, Breaking, Losing, Over };

    // The order of these members matters: the outage names the scenario, and the scenario makes
    // the sitting. A test that replaces `game` has to do so before breakDown, because the hooks
    // belong to the sitting.
    const Outage outage = GetParam();
    const Scenario& played = scenario(outage.scenario);
    std::unique_ptr<Sitting> game = played.sitDown();
    Stage stage = Stage::Waiting;
};

using AnyRequest = Outages;
INSTANTIATE_TEST_SUITE_P(Full, AnyRequest, ::testing::ValuesIn(allOutages()), ::testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Short, AnyRequest,
                         ::testing::Values(Outage{"Login", cmd::kLogin, Outage::AfterTheRequest, true},
                                           Outage{"Login", cmd::kBulletins, Outage::BeforeTheRequest, false},
                                           Outage{"NewCharacter", cmd::kCreateCharacter, Outage::AfterTheRequest,
                                                  false},
                                           Outage{"NewCharacter", cmd::kBattleStart, Outage::BeforeTheRequest, true},
                                           Outage{"Victory", cmd::kBattleResult, Outage::AfterTheRequest, true},
                                           Outage{"Draw", cmd::kDraw, Outage::AfterTheRequest, false},
                                           Outage{"Sell", cmd::kSellPets, Outage::AfterTheRequest, true},
                                           Outage{"BuyItem", cmd::kBuyItem, Outage::AfterTheRequest, true}),
                         ::testing::PrintToStringParamName());

TEST_P(AnyRequest, IsCarriedOutOnceOrNotAtAll) {
    const bool isInGame = played.start == Scenario::Start::Home;
    Belongings whenDone;
    if (isInGame) {
        // A first sitting without any outage shows what the deed changes. It is destroyed before
        // the second is made, so the two never exist together; both get the same seed from
        // sitDown, which makes their belongings comparable.
        playUpToRequest();
        whenDone = game->savedBelongings();
        game.reset();
        game = played.sitDown();
    }

    const Belongings before = breakDown();
    ASSERT_NO_FATAL_FAILURE(reconnect());
    if (isInGame) {
        // Only the result of a battle is sent again.
        const bool isDone = outage.moment != Outage::BeforeTheRequest || outage.command == cmd::kBattleResult;
        // For a sale that was cut off before the request, the player must have what he had before
        // it; after the request, what the undisturbed sitting ended with, even though the reply
        // was lost.
        EXPECT_EQ(difference(game->savedBelongings(), isDone ? whenDone : before), "");
    }
    expectTheTruthAtHome();
    tally("outages", 1);
}

using Revive = Outages;
INSTANTIATE_TEST_SUITE_P(Short, Revive, ::testing::ValuesIn(outagesOf("Revive", {cmd::kRevive})),
                         ::testing::PrintToStringParamName());

TEST_P(Revive, IsPaidOnceAndTheBattleGoesOn) {
    const Belongings before = breakDown();
    ASSERT_NO_FATAL_FAILURE(reconnect());
    // The offer is still open if the revival did not get through to the game. Whether or not it is
    // pressed again, the price must have been taken exactly once.
    if (game->shown<BattleRevive>())
        perform(*game, "onReviveClick");
    EXPECT_EQ(game->savedBelongings().crystals, before.crystals - kRevivePrice);
    perform(*game, "*win");
    EXPECT_GT(game->savedBelongings().coins, before.coins);
    tally("outages", 1);
}

using BattleStart = Outages;
INSTANTIATE_TEST_SUITE_P(Short, BattleStart, ::testing::ValuesIn(outagesOf("Battle", {cmd::kBattleStart})),
                         ::testing::PrintToStringParamName());

TEST_P(BattleStart, IsPaidOnceAndAnOutageInTheBattleLosesNothing) {
    // The undisturbed start tells how much stamina one battle leaves.
    playUpToRequest();
    const int staminaLeft = game->savedBelongings().stamina;
    game.reset();
    game = played.sitDown();

    const Belongings before = breakDown();
    // The button rests after a press; and if the pushes came, they took the overlay that would have told of the outage.
    const auto startAgain = [this] {
        perform(*game, "~6");
        perform(*game, "start");
    };
    // The first press may be what reveals the outage, the second gets the battle going after the
    // reconnect. Neither may cost stamina again.
    startAgain();
    ASSERT_NO_FATAL_FAILURE(reconnect());
    startAgain();
    EXPECT_EQ(game->savedBelongings().stamina, staminaLeft);

    perform(*game, "*shoot");
    // A second outage, without the hooks: the battle is won while the connection is gone, and its
    // coins must be saved after the reconnect.
    outage.killsServer ? game->killServer() : game->cutConnection();
    perform(*game, "*win");
    ASSERT_NO_FATAL_FAILURE(reconnect());
    EXPECT_GT(game->savedBelongings().coins, before.coins);
    expectTheTruthAtHome();
    tally("outages", 2);
}

using StorePurchase = Outages;
INSTANTIATE_TEST_SUITE_P(Short, StorePurchase,
                         ::testing::Values(Outage{"BuyCrystals", cmd::kCrystalShop, Outage::AfterTheRequest, false},
                                           Outage{"BuyCrystals", cmd::kCrystalShop, Outage::BeforeTheRequest, true}),
                         ::testing::PrintToStringParamName());

// The store credits the server, whatever has become of the game's connection.
TEST_P(StorePurchase, IsSeenAfterTheReconnectOrHasFailed) {
    const Belongings before = playUpToRequest();
    // The break comes between opening the shop and buying, so breakDown is not used. After a cut
    // there must be more crystals than before; with the server killed there must not.
    outage.killsServer ? game->killServer() : game->cutConnection();
    perform(*game, "goumai_01#1");
    ASSERT_NO_FATAL_FAILURE(reconnect());
    EXPECT_EQ(game->savedBelongings().crystals > before.crystals, !outage.killsServer);
    expectTheTruthAtHome();
    tally("outages", 1);
}

} // namespace
} // namespace soak
