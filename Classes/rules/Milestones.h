#pragma once

/// The tutorial's steps on which more than one screen, or the server too, depends.
namespace milestone {

/// Before it the player has no team and no record of their own.
inline constexpr int kDemoBattleWon = 1003;
/// The first battle has been left for the home page.
inline constexpr int kDemoBattleOver = 1004;
/// The free draw with crystals.
inline constexpr int kFreeDraw = 2002;
/// The two lessons that a swipe ends, where a tap ends all others.
inline constexpr int kSwipeLeft = 5004;
inline constexpr int kSwipeRight = 5005;
/// The draw with friend points.
inline constexpr int kPointDraw = 8002;
/// The enhancement lesson begins; from here on the server keeps its food and coins in stock.
inline constexpr int kEnhancement = 9000;
/// The first evolution, which ends the main tutorial.
inline constexpr int kMainTutorialOver = 10005;

} // namespace milestone

/// The strong guest that the tutorial lends for the last of its battles.
inline constexpr int kTutorialGuestTemplate = 200;
