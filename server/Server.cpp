/*
 * Serves the game, the chat and, if wanted, the update site, with the sessions of game and chat
 * sharing one Realm on one io_context. After start() a thread of its own runs that context;
 * without it the caller drives the context through poll(). Methods that touch the realm or the
 * listeners go through Parts::onServerThread, which is what keeps them from racing with the
 * sessions.
 */
#include "server/Server.h"

#include "server/game/ChatSession.h"
#include "server/game/Events.h"
#include "server/game/GameSession.h"
#include "server/game/Realm.h"
#include "server/game/Replies.h"
#include "server/net/Listener.h"
#include "server/net/UpdateSite.h"

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <future>
#include <thread>

namespace server {
namespace {

asio::ip::tcp::endpoint loopbackEndpoint(const std::string& text, int port) {
    asio::error_code error;
    const auto address = asio::ip::make_address_v4(text, error);
    if (error || !address.is_loopback())
        throw std::runtime_error('"' + text + "\" is not a loopback address such as 127.0.0.1");
    return {address, static_cast<unsigned short>(port)};
}

} // namespace

struct Server::Parts {
    // The two factories dereference realm, which is still empty while the listeners are made. That
    // works because they are called for connections, and the context runs no handler before the
    // constructor's body has filled it.
    explicit Parts(Options options)
        : game(context, loopbackEndpoint(options.address, kGameServerPort),
               [this](Link& link) { return std::make_unique<GameSession>(*realm, link); }),
          chat(context, loopbackEndpoint(options.address, chat::kServerPort),
               [this](Link& link) { return std::make_unique<ChatSession>(*realm, link); }),
          updateUrl(UpdateSite::baseUrl(options.address, kUpdateSitePort)) {
        // The ports come first: a second server must not touch the data of the one that runs.
        const Options& kept = realm.emplace(std::move(options)).options();
        // Read through kept, as options has been moved from by now.
        if (kept.updateSite)
            site.emplace(kept.address, kUpdateSitePort, kept.packFolder);
        if (kept.heartbeat.count() > 0)
            scheduleHeartbeat();
    }

    // The next wait starts after the work is done, so a beat that takes one second at an interval
    // of five is followed by the next six seconds after it began. An error, such as a cancelled
    // timer, ends the chain.
    void scheduleHeartbeat() {
        heartbeatTimer.expires_after(realm->options().heartbeat);
        heartbeatTimer.async_wait([this](const asio::error_code& error) {
            if (error)
                return;
            realm->heartbeat();
            scheduleHeartbeat();
        });
    }

    /// Runs `work` where the realm may be touched, and waits for it.
    template <class Work>
    auto onServerThread(Work work) {
        // Without a thread the caller is the one that drives the context, so the work runs in
        // place. On the server's own thread it must do so too, since waiting for a task queued
        // behind itself would never end.
        if (!thread.joinable() || context.get_executor().running_in_this_thread())
            return work();
        const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        asio::post(context, [task] { (*task)(); });
        // Waiting here lets the callers' lambdas capture their locals by reference. An exception
        // from the work is thrown again on the calling thread.
        return result.get();
    }

    // Sessions refer to the realm, so it is declared before the listeners that own them.
    std::optional<Realm> realm;
    asio::io_context context;
    Listener game, chat;
    asio::steady_timer heartbeatTimer{context};
    std::optional<UpdateSite> site;
    std::string updateUrl;
    std::thread thread;
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

// The thread uses Parts until run() returns, so it is joined before they are destroyed. A handler
// that is running finishes first; queued ones are not started.
Server::~Server() {
    parts_->context.stop();
    if (parts_->thread.joinable())
        parts_->thread.join();
}

void Server::start() {
    // The thread's own calls read the member, so it waits until that has been assigned.
    std::promise<void> assigned;
    parts_->thread = std::thread([parts = parts_.get(), ready = assigned.get_future()] {
        ready.wait();
        parts->context.run();
    });
    assigned.set_value();
}

// Waits up to patience for one handler, then runs those that are ready without waiting. True if
// any ran. It runs them on the calling thread, so use it only on a server that has not been
// started.
bool Server::poll(std::chrono::milliseconds patience) {
    const std::size_t awaited = patience.count() > 0 ? parts_->context.run_one_for(patience) : 0;
    return awaited + parts_->context.poll() > 0;
}

std::string Server::updateUrl() const {
    return parts_->updateUrl;
}

// Blocks the caller until the change has been made or has failed, so the result can be shown to
// the player at once.
bool Server::creditPurchase(int characterId, int product) {
    return parts_->onServerThread([&] {
        return parts_->realm->tryChange(characterId, [&](Player& buyer) { buyer.emit(event::ProductBought{product}); });
    });
}

void Server::setVeteran(bool veteran) {
    parts_->onServerThread([&] { parts_->realm->options().veteran = veteran; });
}

std::vector<int> Server::onlineCharacters() {
    return parts_->onServerThread([&] { return parts_->realm->onlineCharacters(); });
}

// Reads the character from the store. If value() finds nothing it throws, and the exception
// reaches the caller.
Character Server::character(int id) {
    return parts_->onServerThread([&] {
        Character saved;
        fromStored(parseJson(parts_->realm->store().loadCharacter(id).value()), saved);
        return saved;
    });
}

// The change runs on the server's thread while the caller waits, so it must not wait for the
// caller in turn.
void Server::edit(int characterId, const std::function<void(Player&)>& change) {
    transact([&](World& world) { change(required(world.findPlayer(characterId))); });
}

void Server::transact(const std::function<void(World&)>& changes) {
    parts_->onServerThread([&] { parts_->realm->transact(changes); });
}

void Server::heartbeat() {
    parts_->onServerThread([&] { parts_->realm->heartbeat(); });
}

void Server::push(int command, const std::string& text) {
    parts_->onServerThread([&] {
        for (GameSession* session : parts_->realm->gameSessions)
            session->transmit(command, text);
    });
}

void Server::pushChat(const chat::Packet& packet) {
    parts_->onServerThread([&] {
        for (ChatSession* session : parts_->realm->chatSessions)
            session->send(packet);
    });
}

// Swapped between two handlers, so no request meets a half-assigned one.
void Server::setInterceptor(Interceptor interceptor) {
    parts_->onServerThread([&] { parts_->realm->interceptor = std::move(interceptor); });
}

void Server::setCensor(Censor censor) {
    parts_->onServerThread([&] { parts_->realm->censor = std::move(censor); });
}

void Server::closeConnections() {
    parts_->onServerThread([&] {
        parts_->game.closeConnections();
        parts_->chat.closeConnections();
    });
}

// The conditional picks one of the two listeners by reference; neither is copied.
std::optional<Traffic> Server::traffic(Service service, int clientPort) {
    return parts_->onServerThread(
        [&] { return (service == Service::Game ? parts_->game : parts_->chat).traffic(clientPort); });
}

} // namespace server
