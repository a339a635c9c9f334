/*
 * Lengths of time for calculations, with seconds held in 64 bits so that products do not overflow
 * an int.
 */
#pragma once

#include <cstdint>

inline constexpr std::int64_t kSecondsPerMinute = 60;
inline constexpr std::int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int kDaysPerWeek = 7;
