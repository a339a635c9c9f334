#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

class Audio;
class Clock;
class Credentials;
class Fonts;
class HttpClient;
class Renderer;

/// Everything that the engine takes from outside. Whoever makes the Engine owns these and keeps them alive beyond it.
struct Platform {
    Renderer* renderer = nullptr;
    Fonts* fonts = nullptr;
    Audio* audio = nullptr;
    HttpClient* http = nullptr;
    Credentials* credentials = nullptr;
    Clock* clock = nullptr;

    std::filesystem::path packFolder;
    std::filesystem::path writableFolder;
    std::string language = "English";
    std::uint32_t seed = 0;
};

/// The platform of the living Engine.
const Platform& platform();

} // namespace eng
