#pragma once

#include "base/Settings.h"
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
    /// Where the game's own server listens.
    std::string serverAddress = "127.0.0.1";
    bool veteran = false;
    bool help = false;
};

/// `arguments` do not include the program's name. Throws std::runtime_error, with one line, for a bad one.
Options parseOptions(std::span<const std::string> arguments);

/// The settings that the options lead to. Throws in the same way for a bad configuration, and when the pack is missing
/// or does not have the language.
Settings checkedSettings(const Options& options);

/// The first size of the window on a display that has that much room for it.
eng::Size windowSize(const Options& options, eng::Size room);

const char* usage();

} // namespace host
