#pragma once

#include "host/Options.h"

#include <memory>

namespace host {

/// The running game with all that it stands on: the window, the desktop's services and, when no other is configured,
/// its own server.
class Program {
public:
    /// Launches the game. Throws std::runtime_error, with one line, when that cannot be done.
    explicit Program(const Options& options);
    ~Program();

    /// Sleeps until the next tick is due, then takes input, ticks and draws. False once the window has been closed.
    bool step();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace host
