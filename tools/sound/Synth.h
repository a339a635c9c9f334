#pragma once

#include <json/json.h>

#include <string>

namespace sound {

/// Renders a description (see docs/pack.md) as the bytes of a mono, 16-bit, 22,050 Hz WAV file.
/// The same description always gives the same bytes. Throws std::runtime_error when it is bad.
std::string synthesise(const Json::Value& description);

} // namespace sound
