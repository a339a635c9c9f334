/*
 * Reads typed members of one JSON object, checks them as they are read and notes each key asked
 * for. take is the one way to a member's value, so rejectUnread can report the keys that nobody
 * asked for; it belongs after the last read, or valid keys are refused.
 */
#include "tools/sound/Fields.h"

#include <fmt/format.h>

#include <stdexcept>

namespace sound {
namespace {

double inRange(const std::string& key, const Json::Value& value, double least, double most) {
    if (!value.isNumeric() || value.asDouble() < least || value.asDouble() > most) {
        throw std::runtime_error(fmt::format("\"{}\" must be a number from {} to {}", key, least, most));
    }
    return value.asDouble();
}

std::string asText(const std::string& key, const Json::Value& value) {
    if (!value.isString())
        throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
    return value.asString();
}

} // namespace

Fields::Fields(Json::Value object) : object_(std::move(object)) {
    if (!object_.isObject())
        throw std::runtime_error("a sound and each of its layers must be an object");
}

double Fields::number(const std::string& key, double fallback, double least, double most) {
    const Json::Value& value = take(key);
    // The fallback is not checked against the range, so a caller can pass one outside it to tell a
    // missing key from a given one.
    return value.isNull() ? fallback : inRange(key, value, least, most);
}

std::array<double, 2> Fields::pair(const std::string& key, double fallback, double least, double most) {
    const Json::Value& value = take(key);
    if (value.isArray() && value.size() == 2) {
        return {inRange(key, value[0], least, most), inRange(key, value[1], least, most)};
    }
    // An array of another length also lands here, where number refuses it.
    const double both = number(key, fallback, least, most);
    return {both, both};
}

std::string Fields::text(const std::string& key, const std::string& fallback) {
    const Json::Value& value = take(key);
    if (value.isNull())
        return fallback;
    if (!value.isArray())
        return asText(key, value);
    std::string joined;
    for (const Json::Value& line : value)
        joined += asText(key, line) + ' ';
    return joined;
}

const Json::Value& Fields::list(const std::string& key) {
    const Json::Value& value = take(key);
    // A missing key reads as null, so it is refused as well: a list is not optional.
    if (!value.isArray() || value.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" must be a list that is not empty", key));
    }
    return value;
}

void Fields::rejectUnread() const {
    for (const std::string& key : object_.getMemberNames()) {
        if (!read_.contains(key))
            throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
    }
}

const Json::Value& Fields::take(const std::string& key) {
    read_.insert(key);
    // object_ is const, so a missing key yields a null and is not inserted. The reference lasts as
    // long as this Fields.
    return object_[key];
}

} // namespace sound
