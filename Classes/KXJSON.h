#pragma once

#include "base/Json.h"

/// The two dialects of JSON that are spoken with the host.
namespace KXJSON {

/// An answer from the host, with every scalar as a text: null is empty, a flag is "1" or "0", a real number has six
/// decimals. It does not `exist()` unless the text is an array or an object.
JsonView DataParse(std::string_view text);

/// The arguments of a call to the host. Whatever is neither a text nor a number, empty texts and objects without
/// members are left out of what holds them, and by themselves become the empty text.
Json::Value ValueParseJSON(const Json::Value& value);

} // namespace KXJSON
