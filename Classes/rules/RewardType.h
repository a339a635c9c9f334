#pragma once

/// The reward tables. Their rows are keyed by the day of the week, the player's level, the day of the month, the number
/// of login days and the VIP level.
struct RewardType {
    enum Id : int { WeeklyLogin = 1, Level = 2, MonthlySignIn = 3, TotalLogin = 4, VipDaily = 5 };
};

inline constexpr int kRowsInMask = 32;

/// Whether a mask marks a row, counted from 0 in the order of keys. Rows that it has no room for are unclaimed.
constexpr bool isRowClaimed(int mask, int row) {
    return row >= 0 && row < kRowsInMask && (static_cast<unsigned>(mask) >> row & 1U) != 0;
}
