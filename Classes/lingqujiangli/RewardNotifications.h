#pragma once

/// Posted whenever the number of rewards that wait may have changed.
inline constexpr const char* kActivityChange = "ActivityChange";
/// Posted after a weekly or a monthly claim. A refusal carries a note, a success none.
inline constexpr const char* kActivityWeekSign = "ActivityWeekSign";
inline constexpr const char* kActivityMonthSign = "ActivityMonthSign";
/// Posted when a list of tasks has arrived, and after a claim.
inline constexpr const char* kActivityDailyTask = "ActivityDailyTask";
inline constexpr const char* kActivityAimTask = "ActivityAimTask";
