#pragma once

/// The tutorial's steps on which more than the tutorial depends.
namespace milestone {

/// Before it the player has no team and no record of their own.
inline constexpr int kDemoBattleWon = 1003;
/// The first evolution, which ends the main tutorial.
inline constexpr int kMainTutorialOver = 10005;

} // namespace milestone

/// The strong guest that the tutorial lends for the last of its battles.
inline constexpr int kTutorialGuestTemplate = 200;
