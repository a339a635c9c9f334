#pragma once

#include "engine/core/Geometry.h"

#include <json/value.h>

#include <optional>
#include <string>

/// How the engine reads its own JSON formats. The readers throw Json::Exception for a value of the wrong type, which
/// the loader of each format turns into one report.
namespace eng::json {

/// Nothing unless the text is a JSON object.
std::optional<Json::Value> parse(const std::string& text);
/// Reads a resource that holds an object; a missing or unparsable one is reported.
std::optional<Json::Value> load(const std::string& file);
void reportDamaged(const std::string& file, const std::string& reason);

/// `[x, y]`, or one number for both.
Vec2 pair(const Json::Value& value, Vec2 fallback = {});
Size size(const Json::Value& value);
/// "#rrggbb" or "#rrggbbaa".
Color color(const Json::Value& value, Color fallback = kWhite);
float number(const Json::Value& value, float fallback = 0);

/// The value that goes with the text, or the first one when there is no text.
template <class T>
T choice(const Json::Value& value, std::initializer_list<std::pair<const char*, T>> choices) {
    if (value.isNull())
        return choices.begin()->second;
    const std::string name = value.asString();
    for (const auto& candidate : choices)
        if (name == candidate.first)
            return candidate.second;
    throw Json::RuntimeError("unknown choice \"" + name + "\"");
}

} // namespace eng::json
