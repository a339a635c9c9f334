#pragma once

// Compares our JSON reader with jsoncpp's, as the game and the engine used to set it up, for the reader's tests and its
// fuzzer.

#include "base/Json.h"
#include "engine/storage/JsonReader.h"

#include <json/reader.h>

#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace test {

/// Equal in every part, down to the type of each number and the sign of a zero, which == overlooks.
inline bool sameJson(const Json::Value& a, const Json::Value& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case Json::realValue:
        return std::bit_cast<std::uint64_t>(a.asDouble()) == std::bit_cast<std::uint64_t>(b.asDouble());
    case Json::arrayValue:
    case Json::objectValue: {
        if (a.size() != b.size())
            return false;
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.name() != y.name() || !sameJson(*x, *y))
                return false;
        }
        return true;
    }
    default: return a == b;
    }
}

/// What jsoncpp's reader makes of a text with those settings; it throws when the text nests too deeply.
inline std::optional<Json::Value> libraryRead(std::string_view text, const Json::CharReaderBuilder& builder) {
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
    }
    return std::nullopt;
}

/// The settings of the game's reader of replies and tables, before it was ours.
inline const Json::CharReaderBuilder& gameSettings() {
    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder settings;
        settings["collectComments"] = false;
        settings["failIfExtra"] = true;
        settings["stackLimit"] = 64;
        return settings;
    }();
    return builder;
}

/// How our reader and jsoncpp's differ on a text, as the game reads it (parseJson) and as the engine does (jsoncpp's
/// defaults): empty when both refuse it, or both accept it and build the same value.
inline std::string jsonDisagreement(std::string_view text) {
    std::string reason;
    const JsonView game = parseJson(text, &reason);
    const std::optional<Json::Value> gameByLibrary = libraryRead(text, gameSettings());
    if (reason.empty() != gameByLibrary.has_value())
        return gameByLibrary ? "the game refuses what jsoncpp accepts: " + reason
                             : "the game accepts what jsoncpp refuses";
    if (gameByLibrary && !sameJson(game.raw(), *gameByLibrary))
        return "the game reads another value";

    const std::optional<Json::Value> engine = eng::json::read(text);
    const std::optional<Json::Value> engineByLibrary = libraryRead(text, Json::CharReaderBuilder());
    if (engine.has_value() != engineByLibrary.has_value())
        return engineByLibrary ? "the engine refuses what jsoncpp accepts" : "the engine accepts what jsoncpp refuses";
    if (engine && !sameJson(*engine, *engineByLibrary))
        return "the engine reads another value";
    return {};
}

} // namespace test
