/*
 * Accepts TCP connections and moves bytes between each socket and its session. The listener holds
 * only weak pointers; a connection owns its session and lives on through the handlers of its
 * pending operations. Closing the socket makes those finish, and the read handler then ends the
 * session.
 */
#include "server/net/Listener.h"

#include <asio/write.hpp>
#include <fmt/format.h>

#include <array>

namespace server {
namespace {

using asio::ip::tcp;

/// A client that leaves this much unread is not listening.
constexpr std::size_t kMaxBacklog = std::size_t{16} << 20U;

} // namespace

/// Kept alive by its pending read and write.
class Listener::Connection final : public Link, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(tcp::socket socket) : socket_(std::move(socket)) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // Asked now, because a closed socket can no longer tell. On an error the port stays 0.
        clientPort_ = socket_.remote_endpoint(ignored).port();
    }

    void start(const SessionMaker& makeSession) {
        session_ = makeSession(*this);
        read();
    }

    void send(std::string_view bytes) override {
        traffic_.bytesQueued += bytes.size();
        backlog_ += bytes;
        // This empties the backlog, so the write() below then has nothing to start.
        if (backlog_.size() > kMaxBacklog)
            close();
        write();
    }

    // The session is left in place, since it may be the caller, from within receive(). The read
    // handler destroys it later through end().
    void close() override {
        asio::error_code ignored;
        socket_.close(ignored);
        backlog_.clear();
    }

    void end() {
        close();
        session_.reset();
    }

    [[nodiscard]] std::optional<Traffic> trafficOf(int clientPort) const {
        return socket_.is_open() && clientPort == clientPort_ ? std::optional(traffic_) : std::nullopt;
    }

private:
    void read() {
        socket_.async_read_some(asio::buffer(received_), [this, self = shared_from_this()](auto error, auto size) {
            // A read can complete without error just before the socket is closed, so both are
            // checked.
            if (error || !socket_.is_open())
                return end();
            session_->receive({received_.data(), size});
            // Counted after receive(), by when the replies it sent are already in `bytesQueued`.
            traffic_.bytesHandled += size;
            read();
        });
    }

    // Runs one write at a time, because the buffer must not change until asio is done with it. If
    // "C" and "D" are sent while "AB" is being written, they wait in `backlog_` and go out
    // together as "CD".
    void write() {
        if (!writing_.empty() || backlog_.empty())
            return;
        writing_.swap(backlog_);
        asio::async_write(socket_, asio::buffer(writing_), [this, self = shared_from_this()](auto error, auto) {
            writing_.clear();
            if (error)
                close();
            write();
        });
    }

    tcp::socket socket_;
    int clientPort_ = 0;
    std::unique_ptr<Session> session_;
    std::array<char, 8192> received_{};
    std::string writing_, backlog_;
    Traffic traffic_;
};

Listener::Listener(asio::io_context& context, const tcp::endpoint& endpoint, SessionMaker makeSession)
    : acceptor_(context), makeSession_(std::move(makeSession)) {
    try {
        acceptor_ = tcp::acceptor(context, endpoint);
    } catch (const asio::system_error& error) {
        const bool inUse = error.code() == asio::error::address_in_use;
        throw std::runtime_error(fmt::format(
            "cannot listen on {}:{}: {}", endpoint.address().to_string(), endpoint.port(),
            inUse ? "the port is in use; is the game or its server running already?" : error.code().message()));
    }
    accept();
}

// Handlers still held by the io_context can keep a connection alive after this, so the sessions
// are ended here and not left to them.
Listener::~Listener() {
    for (const auto& entry : connections_) {
        if (const auto connection = entry.lock())
            connection->end();
    }
}

void Listener::accept() {
    acceptor_.async_accept([this](const asio::error_code& error, tcp::socket socket) {
        // Destroying the acceptor cancels the wait, and `this` may be gone by the time the handler
        // runs, so no member may be touched.
        if (error == asio::error::operation_aborted)
            return;
        if (!error) {
            // Without this the list would grow with every connection ever made.
            std::erase_if(connections_, [](const auto& entry) { return entry.expired(); });
            const auto connection = std::make_shared<Connection>(std::move(socket));
            connections_.push_back(connection);
            connection->start(makeSession_);
        }
        accept();
    });
}

void Listener::closeConnections() {
    for (const auto& entry : connections_) {
        if (const auto connection = entry.lock())
            connection->close();
    }
}

std::optional<Traffic> Listener::traffic(int clientPort) const {
    for (const auto& entry : connections_) {
        if (const auto connection = entry.lock(); connection && connection->trafficOf(clientPort))
            return connection->trafficOf(clientPort);
    }
    return std::nullopt;
}

} // namespace server
