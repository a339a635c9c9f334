#pragma once

#include <string_view>

namespace server {

/// A connection, as the protocol that is spoken over it sees it.
class Link {
public:
    virtual ~Link() = default;

    virtual void send(std::string_view bytes) = 0;
    /// The session is destroyed later, never from within this call.
    virtual void close() = 0;
};

/// The protocol of one connection. It lives for as long as its link is open.
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    virtual ~Session() = default;

    virtual void receive(std::string_view bytes) = 0;
};

} // namespace server
