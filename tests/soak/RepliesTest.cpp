// Every reply and push, spoiled in every way.

#include "tests/soak/Faults.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Scenarios.h"
#include "tests/soak/Script.h"
#include "tests/soak/Tally.h"

#include "TextLookup.h"
#include "engine/core/Log.h"
#include "net/Message.h"
#include "server/game/Registry.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

#include <fmt/ranges.h>

#include <regex>

namespace soak {
namespace {

using Signs = std::set<std::string>;

/// What a player could take for the outcome of a request: the texts and the screens.
Signs signsOn(Sitting& game) {
    static const std::regex kCountdown(R"(\d:\d\d)");
    Signs signs;
    for (const std::string& text : game.texts())
        if (text != getConfigOfchinese("btn_ok") && !std::regex_search(text, kCountdown))
            signs.insert(text);
    if (const zhujiemian* home = zhujiemian::existing(); home && home->currentScreen()) {
        const eng::Node& screen = *home->currentScreen();
        signs.insert(typeid(screen).name());
    }
    if (game.battle())
        signs.insert("the battle");
    return signs;
}

/// Plays a scenario. Returns, for each of its deeds, the signs that came up with the step that sent it.
std::map<int, Signs> play(Sitting& game, const Scenario& scenario, const std::vector<int>& deeds) {
    if (scenario.prepare)
        scenario.prepare(game);
    game.rest();
    std::map<int, Signs> outcomes;
    for (const std::string& step : stepsOf(scenario.script)) {
        const Signs before = deeds.empty() ? Signs() : signsOn(game);
        perform(game, step);
        for (const int deed : deeds) {
            if (game.wire.requested.contains(deed) && !outcomes.contains(deed))
                std::ranges::set_difference(signsOn(game), before, std::inserter(outcomes[deed], outcomes[deed].end()));
        }
        if (!deeds.empty() && outcomes.size() == deeds.size() && deeds != scenario.deeds)
            break;
    }
    return outcomes;
}

/// Plays it unharmed, which shows that it does what its row says.
std::map<int, Signs> rehearse(const Scenario& scenario) {
    const auto game = scenario.sitDown();
    game->wire.onFrame = [&](const Tamperer::Frame& frame) {
        const Reply reply(parseJson(frame.text));
        EXPECT_FALSE(reply.refused() && std::ranges::count(scenario.deeds, frame.command)) << frame.text;
        return std::vector{frame.text};
    };
    auto outcomes = play(*game, scenario, scenario.deeds);
    for (const int command : scenario.commands())
        EXPECT_TRUE(game->wire.sent.contains(command)) << command << " is not in the scenario";
    for (const int command : game->wire.requested) {
        const bool isOfTheSession = command == cmd::kLogin || command == cmd::kCreateCharacter ||
                                    command == cmd::kBeginGame || command == cmd::kReconnect;
        EXPECT_TRUE(isOfTheSession || server::Registry::instance().handlerOf(command)) << command << " has no handler";
    }
    return outcomes;
}

/// One scenario with one fault in the first message of one command.
class Trial {
public:
    Trial(const Scenario& scenario, int command, const Fault& fault)
        : scenario_(scenario), command_(command), fault_(fault), game_(scenario.sitDown()),
          monkey_(*game_, command * 1000 + fault.kind * 10 + fault.choice) {
        game_->wire.onRequest = [this](int requested) {
            const bool refuses = fault_.isRefusal() && requested == command_ && !original_;
            return refuses ? server::Verdict::answer("") : server::Verdict::pass();
        };
        game_->wire.onFrame = [this](const Tamperer::Frame& frame) { return spoil(frame); };
        if (fault.kind == Fault::Slow)
            game_->fidget = [this] { monkey_.touch(); };
    }

    /// `success` is what the command brings up when all goes well; null unless it is a deed.
    void run(const Signs* success) {
        try {
            if (success && fault_.isRefusal())
                checkRefusal(*success);
            else
                play(*game_, scenario_, {});
        } catch (const test::Stuck&) {
            // The script may well need what the message should have brought.
        }
        ASSERT_TRUE(original_) << "the message did not come";
        if (fault_.kind == Fault::Echoed)
            game_->wire.take({command_, *original_});

        // What a damaged message has left behind may only be read by a later screen.
        constexpr int kLaterTouches = 25;
        for (int touches = 0; touches < kLaterTouches; ++touches)
            monkey_.touch();
        game_->draw();
        if (fault_.kind == Fault::Lost)
            waitOutALostReply();
        try {
            monkey_.goHome();
        } catch (const test::Stuck& stuck) {
            FAIL() << stuck.what() << ' ' << monkey_.trail();
        }
        if (success && !fault_.isDamage() && fault_.kind != Fault::Lost)
            EXPECT_EQ(difference(Sitting::shownBelongings(), game_->savedBelongings()), "");

        // A damaged message may name pictures and texts that do not exist, and the game is right to say so.
        for (const std::string& problem : eng::takeProblems())
            EXPECT_TRUE(fault_.isDamage() && !problem.starts_with("A handler")) << problem;
    }

private:
    /// An overlay that waits for as long as the connection holds is still there when its reply was lost; what ends
    /// the wait for the player is the connection breaking, as it does when the phone goes into a tunnel.
    void waitOutALostReply() {
        constexpr double kLongestWait = 25;
        try {
            game_->stepUntil([this] { return !game_->isLoading() || CustomPopTest::openBox(); }, "the overlay to go",
                             kLongestWait);
        } catch (const test::Stuck&) {
            game_->cutConnection();
        }
    }

    std::vector<std::string> spoil(const Tamperer::Frame& frame) {
        constexpr int kSlowTicks = 4 * 60;
        constexpr int kLateTicks = 25 * 60;
        if (frame.command != command_ || original_)
            return {frame.text};
        original_ = frame.text;
        if (fault_.kind == Fault::Slow || fault_.kind == Fault::Late)
            game_->wire.stall(fault_.kind == Fault::Slow ? kSlowTicks : kLateTicks);
        return fault_.apply(frame.text);
    }

    void checkRefusal(const Signs& success) {
        // These screens are drawn afresh from what the server holds, whatever it replied.
        if (command_ == cmd::kLockPet || command_ == cmd::kSellPets || command_ == cmd::kBuyVipPackage)
            return void(play(*game_, scenario_, {}));
        Signs misleading;
        std::ranges::set_intersection(play(*game_, scenario_, {command_})[command_], success,
                                      std::inserter(misleading, misleading.end()));
        EXPECT_THAT(misleading, ::testing::IsEmpty()) << "a refusal looks like a success";
    }

    const Scenario& scenario_;
    const int command_;
    const Fault fault_;
    std::unique_ptr<Sitting> game_;
    Monkey monkey_;
    std::optional<std::string> original_;
};

void runTrial(const Scenario& scenario, int command, const Fault& fault, const std::map<int, Signs>& outcomes) {
    const std::string name = fmt::format("{} {} {}", scenario.name, command, fault.name());
    SCOPED_TRACE(name);
    fmt::print(stderr, "{}\n", name); // A crash leaves no trace of the other kind.
    const auto success = outcomes.find(command);
    Trial(scenario, command, fault).run(success != outcomes.end() ? &success->second : nullptr);
    tally("spoiled messages", 1);
}

using SomeFault = ::testing::TestWithParam<Scenario>;
INSTANTIATE_TEST_SUITE_P(Short, SomeFault, ::testing::ValuesIn(scenarios()), ::testing::PrintToStringParamName());

TEST_P(SomeFault, DoesNoHarm) {
    const std::vector<int> commands = GetParam().commands();
    eng::Random random(commands.front());
    const int command = commands[random.below(static_cast<int>(commands.size()))];
    runTrial(GetParam(), command, allFaults()[random.below(static_cast<int>(allFaults().size()))],
             rehearse(GetParam()));
}

struct Case {
    std::string scenario;
    int command;
    Fault fault;

    friend std::ostream& operator<<(std::ostream& out, const Case& one) {
        return out << one.scenario << one.command << one.fault.name();
    }
};

using Mended = ::testing::TestWithParam<Case>;
const Case kMended[] = {
    {"BuyCrystals", cmd::kVipInfo, {Fault::Negative, 2}},   // The crystals still missing overflowed.
    {"Draw", cmd::kDrawInfo, {Fault::Negative, 1}},         // The price overflowed.
    {"Belongings", cmd::kPlayerInfo, {Fault::Huge}},        // The bag had two billion places.
    {"Belongings", cmd::kPetList, {Fault::Negative, 1}},    // The team's strength overflowed.
    {"Login", cmd::kBulletins, {Fault::Lost}},              // The hub's own overlay stayed with no way on.
    {"NewCharacter", cmd::kCreateCharacter, {Fault::Lost}}, // The only button stayed grey.
    {"NewCharacter", cmd::kBattleStart, {Fault::Refused}},  // Nothing asked for the first battle again.
    {"Battle", cmd::kBattleStart, {Fault::Echoed}},         // A second battle began on top of the first.
};
INSTANTIATE_TEST_SUITE_P(Short, Mended, ::testing::ValuesIn(kMended), ::testing::PrintToStringParamName());

TEST_P(Mended, DoesNoHarm) {
    runTrial(scenario(GetParam().scenario), GetParam().command, GetParam().fault, {});
}

/// The faults of some kinds in one message: a piece of work that is small enough to be shared out.
struct Batch {
    const Scenario* scenario;
    int command;
    const char* name;
    Fault::Kind first, last;

    friend std::ostream& operator<<(std::ostream& out, const Batch& batch) {
        return out << batch.scenario->name << batch.command << batch.name;
    }
};

std::vector<Batch> allBatches() {
    std::vector<Batch> all;
    for (const Scenario& scenario : scenarios()) {
        for (const int command : scenario.commands()) {
            all.push_back({&scenario, command, "Mishaps", Fault::Refused, Fault::Lost});
            all.push_back({&scenario, command, "Shapes", Fault::Empty, Fault::WrongType});
            all.push_back({&scenario, command, "Numbers", Fault::Huge, Fault::Negative});
        }
    }
    return all;
}

using EveryFault = ::testing::TestWithParam<Batch>;
INSTANTIATE_TEST_SUITE_P(Full, EveryFault, ::testing::ValuesIn(allBatches()), ::testing::PrintToStringParamName());

TEST_P(EveryFault, DoesNoHarm) {
    const Batch& batch = GetParam();
    const bool isJudged = batch.first == Fault::Refused && std::ranges::count(batch.scenario->deeds, batch.command) > 0;
    const auto outcomes = isJudged ? rehearse(*batch.scenario) : std::map<int, Signs>();
    for (const Fault& fault : allFaults())
        if (fault.kind >= batch.first && fault.kind <= batch.last)
            runTrial(*batch.scenario, batch.command, fault, outcomes);
}

TEST(Scenarios, CoverEveryCommand) {
    std::set<int> covered{cmd::kGuideStep}; // It has no reply.
    for (const Scenario& scenario : scenarios())
        for (const int command : scenario.commands())
            covered.insert(command);

    const auto commands = matchesIn("Classes/base/Commands.h", R"(int (k\w+) = (\d+);)");
    ASSERT_GE(commands.size(), covered.size());
    // Nothing leads to the guild screens, and the server has no guilds.
    for (const auto& command : commands)
        EXPECT_TRUE(covered.contains(std::stoi(command[1])) || command[0].starts_with("kGuild")) << command[0];
}

} // namespace
} // namespace soak
