#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The messages of the customer-service chat: a 16-bit length, a 16-bit type and fixed fields, all little-endian.
namespace chat {

inline constexpr int kServerPort = 27020;
inline constexpr std::size_t kMaxMessageSize = 12288;
inline constexpr std::size_t kMaxNameBytes = 31;
inline constexpr std::size_t kMaxTextBytes = 254;
/// The number by which this game is known to the chat server.
inline constexpr int kGameId = 27;

/// Client to server: the first message of a connection.
struct Login {
    static constexpr int kType = 7033;
    int characterId = 0;
    std::string name;
};

/// Client to server: what the player writes to a service account.
struct PlayerText {
    static constexpr int kType = 7042;
    int accountId = 0;
    std::string text;
};

/// Client to server: the message has been read and need not be kept.
struct Delete {
    static constexpr int kType = 7046;
    int messageId = 0;
};

/// Server to client: what a service account writes. Name and text are empty when their lengths were impossible.
struct ServiceText {
    static constexpr int kType = 7036;
    int messageId = 0;
    int accountId = 0;
    int time = 0;
    std::string name;
    std::string text;
};

/// Server to client: every stored message has been sent.
struct HistoryLoaded {
    static constexpr int kType = 7038;
};

/// Server to client: a service account has come or gone.
struct OnlineStatus {
    static constexpr int kType = 7054;
    int accountId = 0;
    bool online = false;
};

struct Account {
    int id = 0;
    bool online = false;
    std::string name;
};

/// Server to client: the service accounts.
struct AccountList {
    static constexpr int kType = 7052;
    std::vector<Account> accounts;
};

using Packet = std::variant<Login, PlayerText, Delete, ServiceText, HistoryLoaded, OnlineStatus, AccountList>;

/// The bytes to send. Names and texts that are too long are cut at a character boundary.
std::string encode(const Packet& packet);
/// Reads one whole message. Nothing for an unknown type, or for one that is shorter than its fixed fields.
std::optional<Packet> decode(std::string_view message);
int typeOf(const Packet& packet);

/// Cuts a stream of bytes, fed in pieces of any size, into messages.
class Reader {
public:
    void feed(std::string_view bytes);
    /// The next whole message, if there is one. Those that decode() does not take are passed over.
    std::optional<Packet> next();
    /// Whether next() has met an impossible length. Nothing follows it, and the connection should be closed.
    [[nodiscard]] bool failed() const { return failed_; }

private:
    std::string buffer_;
    bool failed_ = false;
};

} // namespace chat
