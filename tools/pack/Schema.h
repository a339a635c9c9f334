#pragma once

#include <json/json.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// The shapes that values in the sources must have.
namespace pack::schema {

struct Kind {
    std::string description; ///< Completes "must be ...".
    std::function<bool(const Json::Value&)> accepts;
};

using Fields = std::map<std::string, Kind>;

Kind text();
Kind number();
Kind flag();
Kind object();
Kind list();
/// "#rrggbb" or "#rrggbbaa".
Kind colour();
Kind numbers(unsigned count);
Kind listOf(const Kind& element);
Kind either(const Kind& first, const Kind& second);
Kind oneOf(const std::vector<std::string>& words);

Fields operator+(Fields first, const Fields& second);

/// Throws unless the value is of that kind.
void check(const std::string& name, const Json::Value& value, const Kind& kind);
/// Throws unless the value is an object with the required keys, whose every key is one of the fields and of its kind.
void check(const Json::Value& value, const Fields& fields, const std::vector<std::string>& required = {});

} // namespace pack::schema
