#pragma once

#include <functional>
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

/// Keeps the label showing the time until `end`, by the local clock, for as long as there is some; then it keeps its
/// last text. Another countdown on the label replaces this one.
void showCountdown(eng::Label* label, double end, std::function<std::string(double seconds)> format = clockText);
