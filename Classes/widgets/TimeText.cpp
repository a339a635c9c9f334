/*
 * Turns times in seconds into short texts and keeps a countdown running on a label. A span is
 * first cut to whole seconds within fixed bounds, then either split into clock fields by division
 * and remainder or given in its largest unit. Ages are measured against the time in the player's
 * record, the countdown against CData's current time.
 */
#include "widgets/TimeText.h"

#include "CData.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "rules/TimeUnits.h"

namespace {

constexpr const char* kCountdownTimer = "countdown";

/// The keys of a span's text in each unit.
struct UnitKeys {
    const char* days;
    const char* hours;
    const char* minutes;
};

/// Times come from the server, so they may be anything.
std::int64_t whole(double seconds) {
    // The bound comes before the cast, because converting a double that the integer cannot hold is
    // undefined. NaN fails the comparison and gives 0, as negative values do.
    constexpr double kLongest = 1e11;
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, kLongest)) : 0;
}

// Units are cut off, not rounded: 7199 seconds give 1 hour. `leastMinutes` lifts only the minutes,
// so 30 seconds give 0, or 1 when the least is 1.
std::string largestUnitText(std::int64_t seconds, const UnitKeys& keys, int leastMinutes) {
    if (seconds >= kSecondsPerDay)
        return doChinese(keys.days, seconds / kSecondsPerDay);
    if (seconds >= kSecondsPerHour)
        return doChinese(keys.hours, seconds / kSecondsPerHour);
    return doChinese(keys.minutes, std::max<std::int64_t>(seconds / kSecondsPerMinute, leastMinutes));
}

std::string ageText(double moment, const UnitKeys& keys) {
    // A moment after the record's time gives a negative difference, which ends up as 1 minute.
    return largestUnitText(whole(gameData().playerRecord.time) - whole(moment), keys, 1);
}

std::string momentText(double moment) {
    constexpr int kYearZero = 1900;
    const std::tm local = eng::localTime(whole(moment));
    // tm_year counts from 1900 and tm_mon from 0.
    return formatText("%02d/%02d/%02d %02d:%02d", local.tm_year + kYearZero, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour, local.tm_min);
}

} // namespace

std::string minutesText(double seconds) {
    // The hours come off first: 3725 seconds leave 125, shown as 02:05.
    return formatText("%02d:%02d", whole(seconds) % kSecondsPerHour / kSecondsPerMinute,
                      whole(seconds) % kSecondsPerMinute);
}

std::string clockText(double seconds) {
    return formatText("%02d:%s", whole(seconds) / kSecondsPerHour, minutesText(seconds));
}

std::string daysClockText(double seconds) {
    return formatText("%d%s:%02d:%s", whole(seconds) / kSecondsPerDay, getConfigOfchinese("dayDec"),
                      whole(seconds) % kSecondsPerDay / kSecondsPerHour, minutesText(seconds));
}

std::string timeLeftText(double seconds, int leastMinutes) {
    return largestUnitText(whole(seconds), {"qiji_leaveDays", "qiji_leaveHour", "qiji_leaveMin"}, leastMinutes);
}

std::string friendAgeText(double moment) {
    return ageText(moment, {"friend_days", "friend_hours", "friend_minutes"});
}

std::string mailAgeText(double moment) {
    return ageText(moment, {"mail_days", "mail_hours", "mail_minutes"});
}

std::string periodText(double begin, double end) {
    return formatText("%s - %s", momentText(begin), momentText(end));
}

void showCountdown(eng::Label* label, double end, std::function<std::string(double)> format) {
    const auto update = [label, end, format = std::move(format)] {
        const double left = std::floor(end) - CData::getCurTime();
        if (left >= 0)
            label->setText(format(left));
        else
            label->unschedule(kCountdownTimer);
    };
    // Scheduled before the first update, so that an end already past can take the timer off again
    // at once.
    label->schedule(kCountdownTimer, 0, update);
    update();
}
