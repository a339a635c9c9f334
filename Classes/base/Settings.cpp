/*
 * Builds the settings in layers: the default file beside the program, then an optional file over
 * it. Each layer changes a copy, which replaces the caller's settings only once every check has
 * passed, so a fault leaves them as they were. The key formats are checked on the merged result:
 * the default file must supply both keys, while a later file may leave them out.
 */
#include "base/Settings.h"

#include "base/AES.h"
#include "base/FileIo.h"
#include "base/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <stdexcept>

namespace {

constexpr std::size_t kDigitsPerWord = 8;
constexpr std::size_t kTextureKeyDigits = 4 * kDigitsPerWord;

// Maps each JSON key to the member it sets. A setting without an entry here is rejected as unknown
// when a file names it.
const std::map<std::string_view, std::string Settings::*> kKeys = {
    {"gameHost", &Settings::gameHost},   {"chatHost", &Settings::chatHost},     {"updateUrl", &Settings::updateUrl},
    {"cipherKey", &Settings::cipherKey}, {"textureKey", &Settings::textureKey}, {"socialUrl", &Settings::socialUrl},
};

} // namespace

std::array<std::uint32_t, 4> Settings::textureKeyWords() const {
    std::array<std::uint32_t, 4> words{};
    if (textureKey.size() != kTextureKeyDigits)
        return words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Word i takes the eight digits from 8 * i on, so a key that begins with
        // "0000000a0000000b" gives 10 and 11 as its first words.
        const char* digits = textureKey.data() + i * kDigitsPerWord;
        std::from_chars(digits, digits + kDigitsPerWord, words[i], 16);
    }
    return words;
}

std::filesystem::path programFolder() {
    // Linux keeps this link to the running executable, so the result does not depend on the
    // working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void overrideSettings(Settings& settings, const std::filesystem::path& file) {
    const auto require = [&](bool condition, const std::string& fault) {
        if (!condition)
            throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
    };

    const auto text = readWholeFile(file);
    require(text.has_value(), "cannot be read");
    // This text remains for valid JSON that is not an object, such as an array, because
    // parseJson() overwrites it only when parsing fails.
    std::string fault = "is not a JSON object";
    const JsonView values = parseJson(*text, &fault);
    require(values.isObject(), fault);

    Settings changed = settings;
    for (const std::string& key : values.memberNames()) {
        require(kKeys.contains(key), fmt::format("unknown setting \"{}\"", key));
        require(values[key].isString(), fmt::format("\"{}\" must be a text", key));
        changed.*kKeys.at(key) = values[key].asString();
    }
    require(changed.cipherKey.size() == kx::AES::kKeySize, "\"cipherKey\" must have 16 characters");
    require(changed.textureKey.size() == kTextureKeyDigits &&
                changed.textureKey.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos,
            "\"textureKey\" must have 32 hexadecimal digits");
    settings = changed;
}

Settings loadSettings(const std::filesystem::path& file) {
    Settings settings;
    overrideSettings(settings, programFolder() / "config" / "default.json");
    if (!file.empty())
        overrideSettings(settings, file);
    return settings;
}
