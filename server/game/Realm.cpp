/*
 * Ties together the store, the tables and the connected sessions, and runs all changes to players
 * as transactions. A change works on a World made for it, whose finish yields the outbox, and
 * messages are delivered after the store's transaction has ended. Sessions enter and leave the
 * lists here by themselves, and whether a character is online is read from the game sessions.
 */
#include "server/game/Realm.h"

#include "server/game/ChatSession.h"
#include "server/game/Events.h"
#include "server/game/GameSession.h"
#include "server/game/NewCharacters.h"
#include "server/game/Replies.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace server {
namespace {

Options withSystemDefaults(Options options) {
    if (!options.clock)
        options.clock = [] { return std::time(nullptr); };
    // Needs the clock chosen above. The offset is taken once, so a switch to or from summer time
    // while the server runs does not move it.
    if (!options.utcOffset) {
        const std::time_t now = options.clock();
        std::tm local{};
        localtime_r(&now, &local);
        options.utcOffset = static_cast<int>(local.tm_gmtoff);
    }
    return options;
}

} // namespace

Realm::Realm(Options options)
    : options_(withSystemDefaults(std::move(options))), cipher_(options_.cipherKey),
      tables_(packFolderReader(options_.packFolder, options_.cipherKey)), store_(options_.dataFolder, options_.durable),
      random_(options_.seed ? *options_.seed : std::random_device()()) {
    // Tables without a single pet template are taken as a sign that the pack could not be read,
    // and the server does not start.
    if (tables_.getAllTemplatePet().empty())
        throw std::runtime_error(options_.packFolder.string() + " holds no tables that this cipher key opens");
    if (store_.characterIds().empty())
        transact(seedPlayers);
}

// The order is fixed: commit, early pushes, reply, late pushes, chat. If the changes throw, the
// exception leaves before any of these, so clients hear nothing of work that was not saved.
void Realm::transact(const std::function<void(World&)>& changes, const std::function<void()>& reply) {
    Outbox outbox;
    store_.inTransaction([&] {
        World world(*this);
        changes(world);
        outbox = world.finish();
    });

    deliver(outbox.beforeReply);
    if (reply)
        reply();
    deliver(outbox.afterReply);
    for (const Outbox::ChatPush& push : outbox.chat) {
        for (ChatSession* session : chatSessions) {
            if (session->characterId() == push.characterId)
                session->send(push.packet);
        }
    }
}

// For changes that no client waits on. A refusal, which includes an unknown character, is an
// ordinary false, while other exceptions are logged as well.
bool Realm::tryChange(int characterId, const std::function<void(Player&)>& change) {
    try {
        transact([&](World& world) { change(required(world.findPlayer(characterId))); });
        return true;
    } catch (const Refusal&) {
        return false;
    } catch (const std::exception& fault) {
        logFault(fault.what());
        return false;
    }
}

void Realm::heartbeat() {
    // Works on a copy of the ids, not on the session list itself. Each player has a separate
    // transaction, so a failure for one does not undo or stop the others.
    for (const int id : onlineCharacters())
        tryChange(id, [](Player& player) { player.emit(event::Heartbeat{}); });
}

// Pushes are not kept for later: a character without a playing session misses them. One addressed
// to kEveryone goes to all sessions that are playing.
void Realm::deliver(const std::vector<Outbox::Push>& pushes) {
    for (const Outbox::Push& push : pushes) {
        for (GameSession* session : gameSessions) {
            if (session->playing() &&
                (push.characterId == Outbox::kEveryone || push.characterId == session->characterId()))
                session->send(push.command, writeJson(push.body));
        }
    }
}

std::vector<int> Realm::onlineCharacters() const {
    std::vector<int> ids;
    for (const GameSession* session : gameSessions) {
        if (session->playing())
            ids.push_back(session->characterId());
    }
    return ids;
}

bool Realm::isOnline(int characterId) const {
    const std::vector<int> ids = onlineCharacters();
    return std::find(ids.begin(), ids.end(), characterId) != ids.end();
}

void logFault(std::string_view what) {
    fmt::print(stderr, "carom-server: {}\n", what);
}

} // namespace server
