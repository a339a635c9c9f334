#pragma once

namespace battle {

namespace tag {

/// @name What a body's node is
/// The arena's walls keep the default tag.
///@{
inline constexpr int kBall = 1;
inline constexpr int kClone = 2;
inline constexpr int kMonster = 3;
inline constexpr int kBreakable = 4;
inline constexpr int kObstacle = 5;
/// Like a bullet, but it goes on after a hit.
inline constexpr int kSkillBody = 6;
inline constexpr int kBullet = 7;
inline constexpr int kProp = 8;
/// Never reacts to a contact.
inline constexpr int kArrow = 9;
inline constexpr int kMine = 10;
///@}

/// @name Other children of the battle layer
///@{
inline constexpr int kAfterimage = 339;
inline constexpr int kWeakPoint = 400;
inline constexpr int kBurningGround = 551;
inline constexpr int kLoss = 667;
/// Plus the pet's index.
inline constexpr int kTraitIcon = 701;
inline constexpr int kAttributeIcon = 801;
inline constexpr int kHpText = 1800;
inline constexpr int kSpText = 1801;
inline constexpr int kGuidePicture = 2000;
inline constexpr int kGuideArrow = 3003;
inline constexpr int kComboWord = 5000;
inline constexpr int kVictory = 6000;
inline constexpr int kFriendPoints = 6001;
///@}

} // namespace tag

/// The drawing order in the battle layer.
namespace z {

inline constexpr int kBackground = -1;
inline constexpr int kTraps = 0;
inline constexpr int kObstacles = 1;
inline constexpr int kWarnings = 2;
inline constexpr int kMonsters = 3;
inline constexpr int kMonsterStatus = 4;
inline constexpr int kPickups = 5;
inline constexpr int kBelowBall = 6;
inline constexpr int kBall = 7;
inline constexpr int kSkills = 8;
inline constexpr int kEffects = 9;
inline constexpr int kHud = 11;
inline constexpr int kPanels = 12;
inline constexpr int kBanners = 13;
inline constexpr int kTop = 14;
/// A lesson's picture, which stands above everything of the battle, even what comes after it.
inline constexpr int kLesson = 15;

} // namespace z

} // namespace battle
