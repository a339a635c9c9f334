// The real program, as ./play starts it, played by touch in real time.

#include "host/Program.h"
#include "CData.h"
#include "PlayerMgr.h"
#include "TextLookup.h"
#include "battle/Fire.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "loginregister/LayerLogin.h"
#include "loginregister/xuanren.h"
#include "server/Server.h"
#include "tests/support/Folders.h"
#include "tests/support/ServerOptions.h"
#include "updateDown/HttpDownLoad.h"
#include "widgets/CustomPopTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace test {
namespace {

using Clock = std::chrono::steady_clock;

/// Generous: the program keeps real time, and the machine may be busy with other tests.
constexpr auto kPatience = std::chrono::seconds(90);

// Walks the visible tree depth first and returns the last match, not the first. A child wins over
// its parent and a later sibling over an earlier one, so of several matches the one found lies on
// top. An invisible node hides its whole subtree.
eng::Node* findShown(eng::Node& node, const std::function<bool(eng::Node&)>& test) {
    if (!node.isVisible())
        return nullptr;
    eng::Node* found = test(node) ? &node : nullptr;
    for (const auto& child : node.children()) {
        if (eng::Node* inner = findShown(*child, test))
            found = inner;
    }
    return found;
}

eng::Node* findShown(const std::function<bool(eng::Node&)>& test) {
    eng::Scene* scene = eng::director().runningScene();
    // Between two scenes, or before the first, there is none running; callers then simply find
    // nothing and keep stepping.
    return scene ? findShown(*scene, test) : nullptr;
}

template <class T>
bool shown() {
    // The cast also accepts classes derived from T.
    return findShown([](eng::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }) != nullptr;
}

/// The member of that name, or the button with that handler.
eng::Node* named(const std::string& name) {
    return findShown([&name](eng::Node& node) {
        const auto* button = dynamic_cast<eng::Button*>(&node);
        return node.name() == name || (button && button->handlerName() == name);
    });
}

eng::Node* showingText(const std::string& text) {
    // Compares the whole text, so a label that merely contains it does not count.
    return findShown([&text](eng::Node& node) {
        const auto* label = dynamic_cast<eng::Label*>(&node);
        return label && label->text() == text;
    });
}

// Runs a host::Program on a temporary folder and drives it step by step. The folder and the
// options outlive the program, so a test can start it again and find what the run before has
// stored.
class Program : public testing::Test {
protected:
    Program() {
        // The environment must be set before start() builds the program, as SDL reads these
        // variables when it is initialised. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // Without a sound device, as there would be nobody to hear it.
        setenv("SDL_AUDIODRIVER", "none", 1);
        // No keyring answers there, so the secrets stay in the data folder.
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (data.path() / "no-bus").string()).c_str(), 1);
    }
    ~Program() override {
        // Ends the program before the problems are collected, so that those reported during its
        // shutdown fail the test too.
        program.reset();
        for (const std::string& problem : eng::takeProblems())
            ADD_FAILURE() << problem;
    }

    void start() {
        // The old program is gone before the new one begins, so two never work on the same data
        // folder at once.
        program.reset();
        program.emplace(options);
    }

    // Checks the condition before each step, so one that already holds costs no step. Running out
    // of time or a closed window throws, which ends the test with the name of what it waited for.
    void stepUntil(const std::function<bool()>& condition, const std::string& what) {
        const auto deadline = Clock::now() + kPatience;
        while (!condition()) {
            if (Clock::now() > deadline)
                throw std::runtime_error("the program never came to " + what);
            if (!program->step())
                throw std::runtime_error("the window closed while waiting for " + what);
        }
    }

    void touch(eng::Node* node) {
        // Computed once, before the press: the node may move or vanish while the touch is handled,
        // and the release has to come at the same point.
        const eng::Vec2 point = node->windowBounds().middle();
        eng::touches().press(point);
        // Lets the program see the press in a step of its own before the release arrives.
        program->step();
        eng::touches().release(point);
        program->step();
    }

    /// Waits until the node is there, and in the window.
    void tap(const std::function<eng::Node*()>& find, const std::string& what) {
        const eng::Rect window({}, eng::director().windowSize());
        eng::Node* node = nullptr;
        stepUntil(
            [&] {
                // Searched anew at each step, because screens replace their nodes while the
                // program runs.
                node = find();
                // A node that is still sliding in from outside does not count yet, as a touch at
                // its middle would miss the window.
                return node && window.contains(node->windowBounds().middle());
            },
            what);
        // No step lies between the last search and this touch, so the pointer is still valid here.
        touch(node);
    }
    void tap(const std::string& name) {
        tap([&] { return named(name); }, name);
    }

    void logIn() {
        stepUntil(shown<LayerLoginLayer>, "the login screen");
        tap("start");
        tap("zhanghao_dengru");
    }

    /// The first battle of all comes straight after the character, and again until it has been won.
    void waitForTheFirstBattle() {
        stepUntil([] { return shown<Fire>(); }, "the first battle");
        // An id of 0 means that no character has been chosen or created.
        EXPECT_NE(gameData().getCharactorId(), 0);
    }

    // The order of these members matters: the options take their path from the folder, and the
    // program, declared last, is destroyed before both.
    TempFolder data;
    host::Options options{.size = eng::Size(640, 960),
                          .dataFolder = data.path(),
                          .packFolder = packFolder(),
                          .serverAddress = ownLoopbackAddress()};
    std::optional<host::Program> program;
};

TEST_F(Program, OnAnEmptyFolderItLeadsToACharacterWhoseAccountTheNextStartFinds) {
    start();
    stepUntil(shown<HttpDownLoadLayer>, "the updater");
    logIn();
    tap("chuangjian_queding");
    waitForTheFirstBattle();
    const int character = gameData().getCharactorId();
    EXPECT_FALSE(std::filesystem::exists(data.path() / "game" / "Default")) << "there was nothing to download";

    // Starts again with the same options and therefore the same folder, which must now supply the
    // account.
    start();
    logIn();
    // Waits for any of three outcomes, two of them wrong. A wrong one is then reported at once by
    // the checks below and not after 90 seconds of waiting for the battle.
    stepUntil([] { return shown<Fire>() || shown<xuanrenLayer>() || CustomPopTest::openBox(); },
              "the first battle again");
    EXPECT_FALSE(shown<xuanrenLayer>()) << "the account has a character already";
    EXPECT_FALSE(CustomPopTest::openBox()) << "the account is there";
    EXPECT_EQ(gameData().getCharactorId(), character);
}

TEST_F(Program, TheConfiguredServerMayGoAndItsErrorBoxRetriesOnceItIsBack) {
    server::Options serverOptions = test::serverOptions();
    // Lies within the test's temporary folder. The second server gets the same options and so
    // finds the same data and answers at the same address.
    serverOptions.dataFolder = data.path() / "server";
    auto server = std::make_optional<server::Server>(serverOptions);
    server->start();
    options.configFile = data.path() / "settings.json";
    // The stream is a temporary that closes at the end of this statement, so the settings are
    // completely written before the program reads them.
    std::ofstream(options.configFile)
        << jsonObject({{"gameHost", serverOptions.address}, {"updateUrl", server->updateUrl()}}).toStyledString();

    start();
    stepUntil(shown<LayerLoginLayer>, "the login screen");
    // The server goes after the updater has finished and before the login, so it is the login that
    // meets the missing connection.
    server.reset();
    logIn();
    const auto retry = [] { return showingText(getConfigOfchinese("text_retry")); };
    tap(retry, "the connection-error box");
    // The box must return after a failed attempt, or the player would have no way to try again.
    stepUntil([&] { return retry() != nullptr; }, "the box again, as the server is still away");
    EXPECT_FALSE(shown<xuanrenLayer>());

    server.emplace(serverOptions);
    server->start();
    tap(retry, "the box's retry");
    // The login that failed before now goes through, and as no character exists yet it leads to
    // creation and not to a battle.
    stepUntil(shown<xuanrenLayer>, "character creation");
}

} // namespace
} // namespace test
