#pragma once

/// The "type" of a draw: paid with friendship points, or with crystals.
struct DrawType {
    enum Id : int { Common = 1, Super = 2 };
};

/// Pets are drawn one at a time, or this many.
inline constexpr int kTenDraw = 10;
/// A pet is rare from this many stars on.
inline constexpr int kRareStar = 4;
/// A single super draw is free this long after the last free one.
inline constexpr int kFreeDrawSeconds = 86400;

/// What a summon event takes off a ten-draw. A discount outranks a rebate.
struct SummonTerms {
    int discount = 0; ///< the percentage that is still paid; 0 for none
    int rebate = 0;   ///< crystals off each pet
};

/// The crystals that a super draw of `count` pets costs. Only a draw of several is reduced.
int superDrawPrice(int priceOfOne, int count, SummonTerms terms = {});
