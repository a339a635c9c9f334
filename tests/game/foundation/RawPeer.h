#pragma once

#include "net/TcpSocket.h"

#include <optional>

/// The far end of one connection on the loopback interface, worked byte by byte. Its calls block.
class RawPeer {
public:
    static constexpr const char* kAddress = "127.0.0.1";

    RawPeer();

    [[nodiscard]] int port() const { return port_; }
    void accept();
    /// That many bytes, or fewer if the client closes the connection.
    std::string read(std::size_t count);
    void write(std::string_view bytes);
    void close() { connection_.reset(); }
    /// Fills the queue of connections that wait to be accepted, so that further attempts neither succeed nor fail.
    void clog();

private:
    Descriptor listener_;
    int port_ = 0;
    std::optional<Descriptor> connection_;
    std::optional<TcpSocket> clog_;
};

/// A port that nothing listens on.
inline constexpr int kDeafPort = 1;

/// `bytes({78, 37})`
std::string bytes(std::initializer_list<int> values);
