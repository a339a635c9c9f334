/*
 * Connects tests to the game and chat servers over real sockets, without the game client. Wire
 * never blocks in a send or receive: when the socket is not ready it calls the pump, which can
 * give a server on the same thread its turn. TestClient and TestChatClient feed the bytes to a
 * reader that cuts them into messages. A game call reads until the reply with its own command
 * arrives, and keeps the other messages as pushes.
 */
#include "tests/support/TestClient.h"

#include "base/Commands.h"
#include "base/Settings.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace test {
namespace {

/// Only there so that a broken server fails a test instead of hanging it.
constexpr std::chrono::seconds kPatience{120};
/// No feature handles it, so its refusal marks the end of all that was sent before.
constexpr int kUnknownCommand = 1;

} // namespace

Wire::Wire(const std::string& address, int port, std::function<void()> pump)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), pump_(std::move(pump)) {
    const int on = 1;
    // Sends small frames at once instead of holding them back until earlier data is acknowledged.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, address.c_str(), &server.sin_addr);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed by hand.
        close(socket_);
        throw std::runtime_error("nothing listens on " + address);
    }
}

Wire::~Wire() {
    close(socket_);
}

void Wire::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // A blocking send would hang once the buffers are full, since the server that must empty
        // them may need this thread. MSG_NOSIGNAL turns a closed connection into an error instead
        // of a signal that ends the process.
        const auto sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // A send may take only part: if 6 of 10 bytes go, the loop carries on with the other 4. On
        // an error other than a full buffer the rest is dropped silently, and the caller learns of
        // a lost connection from read().
        if (sent >= 0)
            bytes.remove_prefix(sent);
        else if (errno == EAGAIN)
            pump_();
        else
            return;
    }
}

std::string Wire::read() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::array<char, 16384> buffer{};
        const auto size = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        // Zero means that the server has closed the connection. Other errors give -1, which is
        // raised to 0, so both come back as an empty string; only EAGAIN leads to another try.
        if (size >= 0 || errno != EAGAIN)
            return {buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(size, 0))};
        pump_();
    }
    throw std::runtime_error("the server does not answer");
}

TestClient::TestClient(const std::string& address, std::function<void()> pump)
    : wire(address, kGameServerPort, std::move(pump)), cipher_(loadSettings().cipherKey) {}

void TestClient::send(int command, const Json::Value& request) {
    wire.write(encodeFrame(cipher_, command, writeJson(request)).value());
}

JsonView TestClient::call(int command, const Json::Value& request) {
    send(command, request);
    // Drops what earlier calls gathered, so `pushes` holds only messages taken from the reader
    // during this call.
    pushes.clear();
    for (;;) {
        // One read can bring several frames, so the reader is emptied before waiting for more
        // bytes. If commands 7, 9 and 5 arrive for call(5), 7 and 9 become pushes and 5 is
        // returned; a frame behind it stays in the reader for the next call.
        while (const auto frame = reader_.next()) {
            if (frame->command == command)
                return parseJson(frame->text);
            pushes.push_back({frame->command, parseJson(frame->text)});
        }
        const std::string bytes = wire.read();
        if (bytes.empty())
            throw std::runtime_error("the server has closed the connection");
        reader_.feed(bytes);
    }
}

std::string TestClient::refusal(int command, const Json::Value& request) {
    const JsonView reply = call(command, request);
    return reply["result"].asBool() ? "accepted" : reply["message"].asString();
}

void TestClient::collectPushes() {
    // The refusal itself is discarded; what counts is that call() has stored every frame in front
    // of it.
    call(kUnknownCommand);
}

JsonView TestClient::pushed(int command) const {
    const auto found =
        std::find_if(pushes.rbegin(), pushes.rend(), [&](auto& push) { return push.command == command; });
    return found != pushes.rend() ? found->body : JsonView();
}

std::vector<int> TestClient::pushedCommands() const {
    std::vector<int> commands;
    for (const Push& push : pushes)
        commands.push_back(push.command);
    return commands;
}

void TestClient::enterGame(const std::string& name, int profession) {
    const JsonView account = call(cmd::kLogin, credentials)["data"];
    // The server's answer replaces the credentials, so entering again with this client uses the
    // same account, even if the first login created it.
    credentials["username"] = account["username"].raw();
    credentials["password"] = account["password"].raw();
    if (!account["hasRole"].asBool())
        call(cmd::kCreateCharacter, jsonObject({{"rolename", name}, {"profession", profession}}));
    characterId = call(cmd::kBeginGame)["data"]["cid"].asInt();
    if (characterId == 0)
        throw std::runtime_error("the server did not let " + name + " in");
}

TestChatClient::TestChatClient(const std::string& address, std::function<void()> pump)
    : wire(address, chat::kServerPort, std::move(pump)) {}

std::optional<chat::Packet> TestChatClient::receive() {
    for (;;) {
        // Two packets that arrive in one read are returned by two calls, the second without
        // touching the wire.
        if (auto packet = reader_.next())
            return packet;
        const std::string bytes = wire.read();
        if (bytes.empty())
            return std::nullopt;
        reader_.feed(bytes);
    }
}

} // namespace test
