/*
 * Parses JSON objects and converts single values to engine types. While parse() and load() return
 * nothing on failure, the converters throw on a wrong type and turn null into their fallback.
 */
#include "engine/storage/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <json/reader.h>

#include <charconv>

namespace eng::json {

std::optional<Json::Value> parse(const std::string& text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject())
            return root;
    } catch (const Json::Exception&) {
        // Nested too deeply: as bad as any other syntax error.
    }
    return std::nullopt;
}

std::optional<Json::Value> load(const std::string& file) {
    const auto text = files().require(file);
    // A missing file has already been reported by require(), so each failure gives one report.
    if (!text)
        return std::nullopt;
    auto root = parse(*text);
    if (!root)
        reportDamaged(file, "not a JSON object");
    return root;
}

void reportDamaged(const std::string& file, const std::string& reason) {
    reportProblem(fmt::format("damaged file {}: {}", file, reason));
}

Vec2 pair(const Json::Value& value, Vec2 fallback) {
    if (value.isNull())
        return fallback;
    // A missing element reads as null and so as 0: [5] gives 5 and 0.
    return value.isArray() ? Vec2(value[0].asFloat(), value[1].asFloat()) : Vec2(value.asFloat(), value.asFloat());
}

Size size(const Json::Value& value) {
    const Vec2 both = pair(value);
    return {both.x, both.y};
}

Color color(const Json::Value& value, Color fallback) {
    if (value.isNull())
        return fallback;
    std::string text = value.asString();
    // Without alpha the colour is opaque: "#ff8000" becomes "#ff8000ff", which gives 255, 128, 0,
    // 255.
    if (text.size() == 7)
        text += "ff";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The conversion stops at the first character that is not a hexadecimal digit, so it must be
    // seen to reach the end. Eight digits just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        throw Json::RuntimeError("bad colour \"" + value.asString() + "\"");
    const auto byte = [bits](int shift) { return static_cast<int>((bits >> shift) & 0xFF); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

float number(const Json::Value& value, float fallback) {
    return value.isNull() ? fallback : value.asFloat();
}

} // namespace eng::json
