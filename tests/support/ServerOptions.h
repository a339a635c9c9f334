#pragma once

#include "base/Settings.h"
#include "server/Options.h"
#include "tests/support/Folders.h"

#include <fmt/format.h>
#include <unistd.h>

namespace test {

/// A loopback address that no other running process picks, for the servers' ports are fixed.
inline std::string ownLoopbackAddress() {
    const int id = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (id >> 16), (id >> 8) & 0xFF, id & 0xFF);
}

/// A server that is quick and does the same every time. It keeps its data in memory and has no heartbeat of its own.
inline server::Options serverOptions() {
    return {
        .packFolder = packFolder(),
        .cipherKey = loadSettings().cipherKey,
        .address = ownLoopbackAddress(),
        .utcOffset = 0,
        .seed = 1,
        .heartbeat = {},
        .passwordRounds = 1,
        .durable = false,
    };
}

} // namespace test
