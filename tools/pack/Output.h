#pragma once

#include "tools/pack/Builder.h"
#include "tools/pack/Plan.h"

namespace pack {

/// Makes the plan's files that are missing or out of date, removes those that it lacks, and writes the digest list.
Report writePack(const Plan& plan, const Paths& paths);

} // namespace pack
