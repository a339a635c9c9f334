#include "host/Program.h"

#include <csignal>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    // A peer that goes away must fail a write, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const host::Options options = host::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(host::usage(), stdout);
            return EXIT_SUCCESS;
        }
        host::Program program(options);
        while (program.step()) {
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "carom: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
