/*
 * Gives the wall clock in seconds since the epoch, and the local zone's offset from UTC.
 */
#include "engine/backend/Desktop.h"

#include <chrono>

namespace eng {
namespace {

class SystemClock : public Clock {
public:
    [[nodiscard]] double now() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    // In seconds east of UTC at that moment, summer time included; 0 when the conversion fails.
    [[nodiscard]] int zoneOffset(std::time_t moment) const override {
        std::tm local{};
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

} // namespace

std::unique_ptr<Clock> makeClock() {
    return std::make_unique<SystemClock>();
}

} // namespace eng
