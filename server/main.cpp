/*
 * Reads the command line, runs the server and waits until SIGINT or SIGTERM ends it. An exception
 * that reaches main() becomes one line on stderr and exit code 1, while a request for help prints
 * the usage and exits with 0. The server lives in the scope of serveUntilStopped(), so its
 * destructor runs once the wait is over.
 */
#include "base/Settings.h"
#include "server/Server.h"

#include <fmt/format.h>

#include <csignal>
#include <stdexcept>

namespace {

constexpr const char* kUsage = R"(usage: carom-server --data-dir DIR [--listen 127.0.0.N] [--config FILE] [--veteran]

  --data-dir DIR     where the accounts are kept
  --listen ADDRESS   the loopback address to listen on (default: 127.0.0.1)
  --config FILE      settings that replace those of config/default.json
  --veteran          new accounts start past the tutorial
)";

/// Nothing when the user asks for help.
std::optional<server::Options> readOptions(const std::vector<std::string>& arguments) {
    server::Options options;
    std::filesystem::path settingsFile;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Moves `i` on to the argument after the option, so that the loop does not take it for an
        // option itself. `name` still refers to the option, as the message needs.
        const auto value = [&] {
            if (++i == arguments.size())
                throw std::runtime_error(name + " needs a value");
            return arguments[i];
        };
        // Returns before the check for --data-dir, so help works without it.
        if (name == "--help" || name == "-h")
            return std::nullopt;
        if (name == "--data-dir")
            options.dataFolder = value();
        else if (name == "--listen")
            options.address = value();
        else if (name == "--config")
            settingsFile = value();
        else if (name == "--veteran")
            options.veteran = true;
        else
            throw std::runtime_error("unknown option " + name + "; see --help");
    }
    if (options.dataFolder.empty())
        throw std::runtime_error("--data-dir is needed; see --help");
    options.cipherKey = loadSettings(settingsFile).cipherKey;
    options.packFolder = programFolder() / "pack";
    return options;
}

void serveUntilStopped(const server::Options& options) {
    // Blocked before any thread exists, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from the one that creates them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::Server server(options);
    server.start();
    fmt::print("listening on {}; updates at {}\n", options.address, server.updateUrl());
    // Output to a pipe is buffered in full, so a program that waits for this line would not see it
    // without the flush.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = readOptions({argv + 1, argv + argc}))
            serveUntilStopped(*options);
        else
            std::fputs(kUsage, stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "carom-server: %s\n", error.what());
        return 1;
    }
}
