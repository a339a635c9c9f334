#pragma once

#include "engine/text/Label.h"

/// Hides the label for `delay` seconds; then it swells, counts from 0 to the target in tenths, and settles.
void countUp(eng::Label* label, int target, float delay);
