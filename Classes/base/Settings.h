#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

/// What differs between one deployment of the game and another. The defaults are in config/default.json.
struct Settings {
    std::string gameHost; ///< empty: the host runs the local server
    std::string chatHost;
    std::string updateUrl;  ///< its path ends in "/pellixUpdate/"
    std::string cipherKey;  ///< 16 characters, for frames and tables
    std::string textureKey; ///< 32 hexadecimal digits, for texture archives
    std::string socialUrl;

    /// The texture key as four words, the first digits first.
    [[nodiscard]] std::array<std::uint32_t, 4> textureKeyWords() const;
};

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// Replaces the settings that a JSON file names, and keeps the others. Throws std::runtime_error, with one line that
/// names the file and the fault, for an unreadable file, an unknown key or a bad value.
void overrideSettings(Settings& settings, const std::filesystem::path& file);

/// config/default.json beside the program, overridden by `file` if one is given. Throws as overrideSettings does.
Settings loadSettings(const std::filesystem::path& file = {});
