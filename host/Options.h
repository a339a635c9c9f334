#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace host {

/// The command line of `carom`.
struct Options {
    /// Nothing for a 2:3 frame that suits the display.
    std::optional<eng::Size> size;
    std::string language = "English";
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    std::filesystem::path packFolder;
    bool veteran = false;
    bool help = false;
};

/// `arguments` do not include the program's name. Throws std::runtime_error, with one line, for a bad one.
Options parseOptions(std::span<const std::string> arguments);

/// Throws in the same way when the pack is missing or does not have the language.
void checkPack(const Options& options);

/// The first size of the window on a display that has that much room for it.
eng::Size windowSize(const Options& options, eng::Size room);

const char* usage();

} // namespace host
