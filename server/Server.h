#pragma once

#include "base/ChatProtocol.h"
#include "server/Options.h"
#include "server/net/Traffic.h"

#include <memory>
#include <vector>

namespace server {

struct Character;
class Player;
class World;

/// The game server, the chat server and the update site. They listen from construction to destruction; the first two
/// answer either on a thread of their own, after start(), or whenever poll() is called.
///
/// After start() any thread may call the other functions, which wait for the server's thread. Callbacks run on that
/// thread, and what they throw reaches the caller.
class Server {
public:
    /// Throws std::runtime_error, with one line for the user, when a port, the data folder or the pack cannot be had.
    explicit Server(Options options);
    ~Server();

    void start();
    /// Does all the work that is ready, having waited at most `patience` for some. Returns whether there was any.
    bool poll(std::chrono::milliseconds patience = {});

    /// The setting "updateUrl" for a client of this server.
    [[nodiscard]] std::string updateUrl() const;
    /// Pays out a product of the store. False for an unknown character or product, or one that is sold out.
    bool creditPurchase(int characterId, int product);

    // The rest is for tests and tools.

    void setVeteran(bool veteran);
    /// The characters that are in the game.
    std::vector<int> onlineCharacters();
    /// A copy of what is saved; throws for an unknown id.
    Character character(int id);
    /// Changes a character as a request would, pushes included.
    void edit(int characterId, const std::function<void(Player&)>& change);
    void transact(const std::function<void(World&)>& changes);
    void heartbeat();

    /// Sends a frame to every game connection, past the censor.
    void push(int command, const std::string& text);
    /// Sends a message to every chat connection.
    void pushChat(const chat::Packet& packet);
    void setInterceptor(Interceptor interceptor);
    void setCensor(Censor censor);
    /// Breaks every game and chat connection, and goes on listening.
    void closeConnections();

    enum class Service { Game, Chat };
    /// Of the open connection that comes from that port. The system may give a client the same port for both services.
    std::optional<Traffic> traffic(Service service, int clientPort);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace server
