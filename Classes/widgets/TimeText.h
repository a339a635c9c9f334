#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace eng {
class Label;
}

/// @name Spans of time
/// Fractions of a second are cut off, and a negative span counts as none.
///@{
/// "04:59"; whole hours are left out.
std::string minutesText(double seconds);
/// "27:04:59"
std::string clockText(double seconds);
/// "1d:03:04:59"
std::string daysClockText(double seconds);
/// What is left of an offer, in its largest unit: "2 days left". Never fewer than `leastMinutes`.
std::string timeLeftText(double seconds, int leastMinutes = 0);
///@}

/// @name Moments, in seconds since the epoch
///@{
/// How long before the time of the player's record a friend logged in, or a mail was sent: "3 h ago".
std::string friendAgeText(double moment);
std::string mailAgeText(double moment);
/// "2014/05/06 09:30 - 2014/05/13 09:30", in local time.
std::string periodText(double begin, double end);
///@}

/// The countdown to a free draw, as its screen steps it: each step shows what is left as that step finds it, but it is
/// the step after the one that finds nothing left that tells the draw is free, so the last count shown is 00:00:00.
class FreeDrawCountdown {
public:
    /// From what is left now.
    void restart(double seconds) { left_ = seconds; }
    /// The seconds to show, or nothing once the step before found the draw free.
    std::optional<double> step(double seconds) {
        if (isFree())
            return std::nullopt;
        left_ = seconds;
        return std::max(seconds, 0.0);
    }
    /// As the last step found it.
    [[nodiscard]] bool isFree() const { return left_ <= 0; }

private:
    double left_ = 0;
};

/// Keeps the label showing the time until `end`, by the local clock, for as long as there is some; then it keeps its
/// last text. Another countdown on the label replaces this one.
void showCountdown(eng::Label* label, double end, std::function<std::string(double seconds)> format = clockText);
