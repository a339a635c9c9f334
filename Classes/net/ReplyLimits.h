#pragma once

#include "base/Json.h"

#include <algorithm>

// Bounds for the numbers of a reply that the game calculates with, or makes that many of something for. They lie far
// beyond anything in play, and keep a damaged reply from overflowing a sum or filling the memory.

/// Of levels, days, places in the bag and the like.
inline int readCount(const JsonView& number) {
    return std::clamp(number.asInt(), 0, 9999);
}

/// Of a pet's hit points, attack and recovery, which a battle multiplies many times over.
inline int readStat(const JsonView& number) {
    return std::clamp(number.asInt(), 0, 999'999);
}

/// Of a currency, or of experience.
inline int readAmount(const JsonView& number) {
    return std::clamp(number.asInt(), 0, 999'999'999);
}
