#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng::json {

struct ReadOptions {
    /// How deeply values may nest: the outermost value is at depth 1, the members of an object at depth 2.
    int maxDepth = 1000;
    /// Whether anything may follow the value. What does is then not looked at; otherwise only white space and comments
    /// may follow it, up to the end or, as in jsoncpp, a zero byte.
    bool textMayFollow = true;
};

/// Reads a JSON value, building it directly, and accepts and builds exactly what jsoncpp's reader does with its
/// default settings, whose leniencies the game's files and the servers' replies may lean on: comments; a comma after
/// the last element or member; a byte order mark before the value; a repeated member, whose last value is kept; raw
/// control characters in strings; leading zeros; a leading "+" on a number, or "-" alone for 0. A whole number that
/// fits an Int64 is an int, a larger one that fits a UInt64 a uint, and any other number a real, which may be 0 but not
/// infinite. A text that is not JSON gives nothing; `error`, if given, is then told why, in one line that begins with
/// the line and column.
std::optional<Json::Value> read(std::string_view text, const ReadOptions& options = {}, std::string* error = nullptr);

} // namespace eng::json
