#pragma once

#include "base/Commands.h"
#include "base/Settings.h"
#include "server/Server.h"
#include "tests/support/Driver.h"
#include "tests/support/FakeSite.h"

#include <gmock/gmock.h>

namespace test {

/// config/default.json.
const Settings& defaultSettings();

/// The library on an empty scene, with no server: for what can be tested by itself.
class GameStage : public ::testing::Test, public Driver {
protected:
    GameStage();
};

/// The whole game against the local server, with the desktop host's answers to its calls. The server works on the
/// test's own thread, between two ticks, and the next tick waits until nothing is on the wire: a test runs the same way
/// on any machine. See docs/testing.md.
class Game : public ::testing::Test, public Driver {
public:
    Game();
    ~Game() override;

    /// @name Ways in
    /// Each starts the server if it has not run yet, and the game anew. Whatever either has saved is still there.
    ///@{
    /// Stops on the updater's screen.
    void launch();
    void launchToLogin();
    /// Logs in to an account that, if it is new, is past the tutorial, and waits until the game has begun.
    void playAsVeteran();
    /// The same, and goes past the bulletins to the home page.
    void playAtHome();
    /// Creates a character by touch, and waits until the game has begun.
    void playAsNewcomer(const std::string& name = "Newcomer");
    ///@}
    /// On the login screen: logs in with the device's account by touch, and settles.
    void logIn();
    /// Steps until every request is answered and every message has been handled.
    void settle();

    /// @name The server
    ///@{
    [[nodiscard]] server::Server& server();
    void startServer();
    void stopServer();
    /// What the server has saved of the logged-in character. Needs server/game/Character.h.
    [[nodiscard]] server::Character savedCharacter();
    /// Changes that character on the server, and lets the game take the pushes. Needs server/game/Player.h.
    void editPlayer(const std::function<void(server::Player&)>& change);
    /// Sends the game a message, and lets it take it. The text need not be JSON.
    void push(int command, const std::string& text);
    /// The next request of the command gets this text for its reply, and never reaches the server's own handler.
    void prepareReply(int command, std::string text);
    /// The next request of the command gets no reply at all.
    void swallow(int command);
    ///@}

    /// @name What the game has said
    ///@{
    /// The bodies of the requests of a command, the oldest first.
    [[nodiscard]] std::vector<JsonView> requests(int command);
    /// Throws Stuck when there was none.
    [[nodiscard]] JsonView lastRequest(int command);
    /// The commands of all requests, in order.
    [[nodiscard]] std::vector<int> commandsSent();
    void forgetRequests();
    [[nodiscard]] std::vector<JsonView> hostCalls(int callType) const;
    ///@}

    /// @name Overlays
    ///@{
    [[nodiscard]] bool isLoading() const;
    /// The text of the message box; empty when none is open.
    [[nodiscard]] std::string boxText() const;
    /// Waits for a message box with the text of that key.
    void waitForBox(const std::string& key);
    ///@}

    // These count from the next launch.
    eng::Size windowPixels{640, 960};
    std::uint32_t seed = 1;
    /// The update site, unless `useRealSite` is set before the server starts.
    FakeSite site;
    bool useRealSite = false;

    /// Without it, calls to the host are only recorded; answer them with hostCallback().
    bool hostAnswers = true;
    std::vector<std::string> openedLinks;

protected:
    void beforeTick() override;

private:
    struct Request {
        int command;
        JsonView body;
    };

    void takeHostCall(const std::string& text);
    server::Verdict intercept(int command, const JsonView& body);
    /// Lets the server, the update site and the game's threads finish what they have been given.
    void catchUp();

    const std::string address_;
    TempFolder serverData_;
    std::optional<server::Server> server_;
    bool serverHasRun_ = false;
    double lastHeartbeat_ = SteppedClock::kStart;
    std::unique_ptr<eng::HttpClient> realHttp_;
    std::vector<Request> requests_;
    std::map<int, std::deque<server::Verdict>> verdicts_;
    std::vector<JsonView> hostCalls_;
};

} // namespace test
