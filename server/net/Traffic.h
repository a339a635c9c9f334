#pragma once

#include <cstddef>

namespace server {

/// The bytes of one connection so far. When both counts agree with the client's, the wire is idle.
struct Traffic {
    std::size_t bytesHandled = 0; ///< received and acted on
    std::size_t bytesQueued = 0;  ///< sent, or about to be
};

} // namespace server
