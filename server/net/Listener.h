#pragma once

#include "server/net/Session.h"
#include "server/net/Traffic.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace server {

/// Accepts TCP connections on one port and gives each a session. All of it runs on the thread of its io_context, which
/// must not run again once the listener is gone.
class Listener {
public:
    using SessionMaker = std::function<std::unique_ptr<Session>(Link&)>;

    /// Throws std::runtime_error, with a line for the user, when the port cannot be had.
    Listener(asio::io_context& context, const asio::ip::tcp::endpoint& endpoint, SessionMaker makeSession);
    ~Listener();

    void closeConnections();
    [[nodiscard]] std::optional<Traffic> traffic(int clientPort) const;

private:
    class Connection;

    void accept();

    asio::ip::tcp::acceptor acceptor_;
    SessionMaker makeSession_;
    std::vector<std::weak_ptr<Connection>> connections_;
};

} // namespace server
