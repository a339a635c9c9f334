#pragma once

#include <cstddef>

enum class ServerState { NoConnection = -1, Connecting = 0, Connected = 1, Broken = 2 };

/// How far a connection has got. Held against the other end's counts, it tells whether anything is on its way.
struct Traffic {
    ServerState state = ServerState::NoConnection;
    int localPort = 0;
    /// Every byte that was given to the connection to send.
    std::size_t bytesOut = 0;
    /// Every byte that has arrived, and is there for the main thread to take.
    std::size_t bytesIn = 0;
};
