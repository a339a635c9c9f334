#pragma once

#include "base/ChatProtocol.h"
#include "base/GameFrame.h"
#include "base/Json.h"

#include <deque>
#include <functional>

namespace test {

/// A TCP connection for tests. While it waits it calls `pump`, so that a server on the same thread gets its turns.
class Wire {
public:
    Wire(const std::string& address, int port, std::function<void()> pump);
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    void write(std::string_view bytes) const;
    /// Waits for some bytes. Empty once the server has closed the connection; throws if nothing ever comes.
    [[nodiscard]] std::string read() const;

private:
    int socket_;
    std::function<void()> pump_;
};

/// A client of the game server that speaks plain frames.
class TestClient {
public:
    struct Push {
        int command;
        JsonView body;
    };

    TestClient(const std::string& address, std::function<void()> pump);

    /// Sends a request and returns its reply. What came before the reply is then in `pushes`.
    JsonView call(int command, const Json::Value& request = jsonObject());
    /// The key with which a request is refused; "accepted" if it is not.
    std::string refusal(int command, const Json::Value& request = jsonObject());
    /// Sends a request without waiting for a reply.
    void send(int command, const Json::Value& request);
    /// Fills `pushes` with everything that the server has sent since the last reply.
    void collectPushes();

    /// The last of `pushes` with that command; it does not exist() when there is none.
    [[nodiscard]] JsonView pushed(int command) const;
    [[nodiscard]] std::vector<int> pushedCommands() const;

    /// Logs in, to a new account unless `credentials` are set, creates the character if need be, and begins the game.
    void enterGame(const std::string& name = "Tester", int profession = 1);

    Wire wire;
    std::vector<Push> pushes;
    Json::Value credentials = jsonObject({{"type", 1}});
    int characterId = 0;

private:
    kx::AES cipher_;
    GameFrameReader reader_{cipher_};
};

/// A client of the chat server.
class TestChatClient {
public:
    TestChatClient(const std::string& address, std::function<void()> pump);

    void send(const chat::Packet& packet) const { wire.write(chat::encode(packet)); }
    /// Waits for the next message; nothing once the server has closed the connection.
    std::optional<chat::Packet> receive();

    Wire wire;

private:
    chat::Reader reader_;
};

} // namespace test
