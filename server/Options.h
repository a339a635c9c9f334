#pragma once

#include "base/Json.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace server {

inline constexpr int kUpdateSitePort = 11080;

struct Options {
    std::filesystem::path dataFolder; ///< empty: nothing outlives the server
    std::filesystem::path packFolder;
    std::string cipherKey;
    std::string address = "127.0.0.1"; ///< must be a loopback address
    bool veteran = false;              ///< new accounts start past the tutorial
    bool updateSite = true;

    std::function<std::int64_t()> clock; ///< seconds since 1970, asked on the server's thread; by default the system's
    std::optional<int> utcOffset;        ///< in seconds; by default the system's
    std::optional<std::uint32_t> seed;   ///< of the game's dice, not of its secrets
    /// How often online players are looked after, for their stamina say; 0 leaves that to Server::heartbeat().
    std::chrono::seconds heartbeat{5};
    int passwordRounds = 100'000;
    bool durable = true; ///< a commit waits for the disk
};

/// What becomes of a request that an Interceptor has seen.
struct Verdict {
    static Verdict pass() { return {}; }
    static Verdict drop() { return {true, std::nullopt}; }
    /// The text is sent as it is, and need not be JSON.
    static Verdict answer(std::string text) { return {true, std::move(text)}; }

    bool intercepted = false;
    std::optional<std::string> reply;
};

/// Sees every game request first, on the server's thread.
using Interceptor = std::function<Verdict(int command, const JsonView& request)>;
/// Sees every reply and push of the game server as it is about to leave. False keeps it from the client.
using Censor = std::function<bool(int command, std::string_view text)>;

} // namespace server
