#pragma once

#include <json/json.h>

#include <string>

namespace sound {

/// Part of the key under which a sound is cached: change it when old descriptions come to sound different.
inline constexpr const char* kRevision = "synth 1";

/// Renders a description (see docs/pack.md) as the bytes of a mono, 16-bit, 22,050 Hz WAV file.
/// The same description always gives the same bytes. Throws std::runtime_error when it is bad.
std::string synthesise(const Json::Value& description);

} // namespace sound
