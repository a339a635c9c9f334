#pragma once

#include "base/AES.h"
#include "server/Options.h"
#include "server/game/World.h"
#include "server/store/Store.h"

#include <random>

namespace server {

class ChatSession;
class GameSession;

/// What outlives a request: the store, the tables, the dice, and who is connected. It knows nothing of sockets.
class Realm {
public:
    /// Opens the store, and seeds it with players when it is new.
    explicit Realm(Options options);

    /// Runs `changes` as one transaction. After the commit its pushes go out, with `reply` called in their midst.
    /// If `changes` throws, nothing is kept or sent.
    void transact(const std::function<void(World&)>& changes, const std::function<void()>& reply = {});
    /// The same for a change to one player that no client waits for. False if it was refused or failed.
    bool tryChange(int characterId, const std::function<void(Player&)>& change);
    void heartbeat();

    /// Whether the character is in the game, and so hears pushes.
    [[nodiscard]] bool isOnline(int characterId) const;
    [[nodiscard]] std::vector<int> onlineCharacters() const;

    [[nodiscard]] Time now() const { return options_.clock(); }
    [[nodiscard]] int utcOffset() const { return options_.utcOffset.value_or(0); }
    [[nodiscard]] const kx::AES& cipher() const { return cipher_; }
    [[nodiscard]] const Tables& tables() const { return tables_; }
    Options& options() { return options_; }
    Store& store() { return store_; }
    std::mt19937& random() { return random_; }

    /// Sessions enter and leave these lists by themselves.
    std::vector<GameSession*> gameSessions;
    std::vector<ChatSession*> chatSessions;
    Interceptor interceptor;
    Censor censor;

private:
    void deliver(const std::vector<Outbox::Push>& pushes);

    Options options_;
    kx::AES cipher_;
    Tables tables_;
    Store store_;
    std::mt19937 random_;
};

/// Writes one line about a fault that the server outlives.
void logFault(std::string_view what);

} // namespace server
