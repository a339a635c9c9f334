/*
 * Turns the command line into an Options and, in a second step, into the Settings that the game
 * runs with. parseOptions only reads the arguments and fills in default folders; checkedSettings
 * then looks at the pack and the configuration file that those options name. Bad input in either
 * step ends in refuse, whose exception carries the one line that main prints. windowSize stands
 * apart and is asked once the room on the display is known.
 */
#include "host/Options.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <vector>

namespace host {
namespace {

constexpr int kLeastSide = 160;
constexpr int kMostSide = 8192;

// Never returns, which lets defaultDataFolder end in a call to it without a value.
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The error code of from_chars is not needed. Trailing characters, as in "640px", leave ptr
    // short of the end, while an empty text or a number too large for an int leaves side at 0,
    // which is below kLeastSide.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kLeastSide || side > kMostSide)
        return std::nullopt;
    return side;
}

eng::Size parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // Without an 'x' the width takes the whole text and the height stays empty, so "640" is
    // refused. In "640x960x2" the height would be "960x2", which parseSide turns down.
    const std::optional<int> width = parseSide(text.substr(0, cross));
    const std::optional<int> height =
        cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        refuse("--size needs WxH, each from {} to {}, not '{}'", kLeastSide, kMostSide, text);
    return {*width, *height};
}

std::filesystem::path defaultDataFolder() {
    // The XDG rules have a relative path ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "carom";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/carom";
    refuse("HOME is not set; give --data-dir");
}

// A missing list reads like an empty one: the stream fails at once and no language is collected.
// Names are compared whole, with case and any trailing blank.
void checkPack(const Options& options) {
    std::vector<std::string> languages;
    std::ifstream list(options.packFolder / "Default/languages.txt");
    for (std::string line; std::getline(list, line);)
        languages.push_back(line);
    if (languages.empty())
        refuse("{} holds no pack", options.packFolder.string());
    if (std::find(languages.begin(), languages.end(), options.language) == languages.end())
        refuse("the pack has no language '{}'; it has {}", options.language, fmt::join(languages, ", "));
}

} // namespace

Options parseOptions(std::span<const std::string> arguments) {
    Options options;
    options.packFolder = programFolder() / "pack";
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // Accepts both "--lang=English" and "--lang English". It captures next by reference, so
        // taking the following argument also moves the loop past it; call it at most once for an
        // option. A following argument that starts with "--" is not taken as a value.
        const auto value = [&] {
            std::string text;
            if (equals != std::string::npos)
                text = argument.substr(equals + 1);
            else if (next != arguments.end() && !next->starts_with("--"))
                text = *next++;
            if (text.empty())
                refuse("{} needs a value", name);
            return text;
        };

        // Options with a value are matched by name, flags by the whole argument, so "--veteran=1"
        // is refused as unknown.
        if (name == "--size")
            options.size = parseSize(value());
        else if (name == "--lang")
            options.language = value();
        else if (name == "--data-dir")
            options.dataFolder = std::filesystem::absolute(value());
        else if (name == "--config")
            options.configFile = value();
        else if (name == "--pack")
            options.packFolder = std::filesystem::absolute(value());
        else if (argument == "--veteran")
            options.veteran = true;
        else if (argument == "--help" || argument == "-h")
            options.help = true;
        else
            refuse("unknown option '{}'; see --help", argument);
    }
    // Skipped for --help, so that the usage can be shown even where HOME is not set.
    if (options.dataFolder.empty() && !options.help)
        options.dataFolder = defaultDataFolder();
    return options;
}

Settings checkedSettings(const Options& options) {
    checkPack(options);
    Settings settings = loadSettings(options.configFile);
    if (!settings.gameHost.empty() && settings.updateUrl.empty())
        refuse("with a gameHost the configuration needs an updateUrl too");
    if (!settings.gameHost.empty() && options.veteran)
        refuse("--veteran is for the game's own server, but the configuration names a gameHost");
    // When both hosts are empty they stay so here, and startOwnServer fills them in.
    if (settings.chatHost.empty())
        settings.chatHost = settings.gameHost;
    return settings;
}

eng::Size windowSize(const Options& options, eng::Size room) {
    if (options.size)
        return *options.size;
    // Whole multiples of 2 by 3, as a frame that is a pixel too wide would get bars. The pictures are drawn for 640 by
    // 960, so a window grows beyond that only where it would look lost otherwise.
    constexpr float kDesignUnit = 320;
    const float fitting = std::min(room.width / 2, room.height / 3);
    // A room of 1920 by 1080 fits a unit of 360; two thirds of that is 240, so 320 wins and the
    // window is 640 by 960. In 3840 by 2160 the unit is 480, for 960 by 1440. In 1366 by 768 only
    // 256 fits, and the outer min keeps to it.
    const float unit = std::floor(std::min(fitting, std::max(kDesignUnit, fitting * 2 / 3)));
    return {2 * unit, 3 * unit};
}

const char* usage() {
    return R"(Usage: carom [OPTION...]

  --size WxH      the window's first size (default: a 2:3 frame that fits the display)
  --lang NAME     the language of the texts (default: English)
  --data-dir DIR  where accounts, settings and downloads are kept (default: $XDG_DATA_HOME/carom)
  --config FILE   a JSON object that overrides keys of config/default.json
  --pack DIR      the resource pack (default: the one beside the program)
  --veteran       new accounts on the game's own server start past the tutorial
  --help          show this
)";
}

} // namespace host
