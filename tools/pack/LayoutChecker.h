#pragma once

#include "tools/pack/Plan.h"
#include "tools/pack/Sources.h"

namespace pack {

/// Throws unless the engine can show all of an expanded layout: its keys and values are sound, its tracks have
/// targets, and the files that it names are in the plan or, for layouts, among the sources.
void checkLayout(const Json::Value& root, const Sources& sources, const Plan& plan);

} // namespace pack
