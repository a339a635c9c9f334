#pragma once

#include "net/Connection.h"

#include <span>
#include <string>
#include <string_view>

/// An open file descriptor, closed with the object; -1 for none.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

/// An IPv4 stream socket with no-delay and keep-alive on. No call blocks, and none raises a signal.
class TcpSocket {
public:
    /// The outcome of a read or a write: no bytes on an open socket means "try again later".
    struct Transfer {
        std::size_t bytes = 0;
        bool open = true;
    };

    TcpSocket();

    /// Starts to connect to a dotted address. Returns the system's error number; 0 when the attempt is on its way.
    [[nodiscard]] int connect(const std::string& address, int port) const;
    /// The same for the attempt's outcome, once the socket has become writable.
    [[nodiscard]] int connectError() const;

    [[nodiscard]] Transfer read(std::span<char> buffer) const;
    [[nodiscard]] Transfer write(std::string_view bytes) const;

    /// Whether one of poll()'s events, or a failure, has come about.
    [[nodiscard]] bool isReady(short events) const;
    /// Blocks until it has, or until `interrupt` is readable; false in the latter case.
    [[nodiscard]] bool await(short events, const Descriptor& interrupt) const;
    /// Ends the connection in both directions.
    void shutDown() const;

    [[nodiscard]] int localPort() const;
    [[nodiscard]] std::size_t unreadBytes() const;

private:
    Descriptor socket_;
};
