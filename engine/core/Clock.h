#pragma once

#include <ctime>

namespace eng {

/// The time of day and the time zone, as the platform knows them.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the epoch.
    [[nodiscard]] virtual double now() const = 0;
    /// Seconds that local time is ahead of UTC at that moment.
    [[nodiscard]] virtual int zoneOffset(std::time_t moment) const = 0;
};

/// Seconds since the epoch.
double now();
std::tm localTime(std::time_t moment);

} // namespace eng
