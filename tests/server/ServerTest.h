#pragma once

#include "base/Commands.h"
#include "server/Server.h"
#include "server/game/Replies.h"
#include "server/game/World.h"
#include "tests/support/ServerOptions.h"
#include "tests/support/TestClient.h"

#include <gmock/gmock.h>

#include <list>

namespace test {

/// A server on the test's own thread, with a clock that the test sets, and any number of clients.
class ServerTest : public ::testing::Test {
protected:
    /// Wednesday, 12 March 2025, at noon.
    static constexpr server::Time kStart = 1741780800;

    ServerTest() {
        options.clock = [this] { return now; };
        options.updateSite = false;
        restart();
    }

    /// Replaces the server by one with the current `options`.
    void restart() {
        server.reset();
        server.emplace(options);
    }

    [[nodiscard]] std::function<void()> pump() {
        return [this] { server->poll(std::chrono::milliseconds(1)); };
    }

    /// A client that has not logged in.
    TestClient& connect() { return clients_.emplace_back(options.address, pump()); }

    /// A client in the game, at the start of the tutorial.
    TestClient& newPlayer(const std::string& name = "Tester", int profession = 1) {
        server->setVeteran(false);
        TestClient& client = connect();
        client.enterGame(name, profession);
        return client;
    }

    /// A client in the game, with the veteran's kit of the table "starting_kits".
    TestClient& veteran() {
        server->setVeteran(true);
        TestClient& client = connect();
        client.enterGame();
        return client;
    }

    server::Character saved(const TestClient& client) { return server->character(client.characterId); }

    /// Changes a client's character; what that pushes is then in the client's `pushes`.
    void edit(TestClient& client, const std::function<void(server::Player&)>& change) {
        server->edit(client.characterId, change);
        client.collectPushes();
    }

    server::Time now = kStart;
    server::Options options = serverOptions();
    std::optional<server::Server> server;

private:
    std::list<TestClient> clients_;
};

} // namespace test
