/*
 * Gives names to the tutorial's step numbers, grouped by thousands: each stage has its own block,
 * and the hints stand apart from 20001 on.
 */
#pragma once

/// The tutorial's steps that the battle reads or marks, stage by stage.
namespace battle::step {

inline constexpr int kWelcome = 1000;
inline constexpr int kFirstShot = 1001;
inline constexpr int kTrait = 1002;
inline constexpr int kSuperShot = 1003;
inline constexpr int kFirstBattleWon = 1004;

inline constexpr int kObstacleStageChosen = 4001;
inline constexpr int kObstacleStageStarted = 4004;
inline constexpr int kObstaclePicture = 4005;
// Each task takes two neighbouring numbers, one for the asking and one for the doing: 4006 and
// 4007 for the bank shot, 4008 and 4009 for the break.
inline constexpr int kBankShotAsked = 4006;
inline constexpr int kBankShotMade = 4007;
inline constexpr int kBreakAsked = 4008;
inline constexpr int kBreakMade = 4009;
inline constexpr int kSkillReady = 4010;
inline constexpr int kSkillPetShown = 4011;
inline constexpr int kSkillButtonShown = 4012;
inline constexpr int kObstacleStageWon = 4013;

inline constexpr int kAttributeStageOpened = 5000;
inline constexpr int kAttributeStageChosen = 5001;
inline constexpr int kAttributeStageStarted = 5008;
inline constexpr int kAttributeChart = 5009;
inline constexpr int kPetAttribute = 5010;
inline constexpr int kWeakPointPicture = 5011;
inline constexpr int kWeakPointHit = 5012;
inline constexpr int kAttributeStageWon = 5013;
// The two list steps lie above kAttributeStageWon, so a range from 5000 to 5013 leaves them out.
// The trap stage repeats this with 6100 and 6200.
inline constexpr int kAttributeChapterList = 5100;
inline constexpr int kAttributeStageList = 5200;

inline constexpr int kTrapStageOpened = 6000;
inline constexpr int kTrapStageStarted = 6002;
inline constexpr int kTrapPicture = 6003;
inline constexpr int kTrapStageWon = 6004;
inline constexpr int kTrapChapterList = 6100;
inline constexpr int kTrapStageList = 6200;

inline constexpr int kLastStageOpened = 7000;
inline constexpr int kLastStageStarted = 7004;
inline constexpr int kFarewell = 7005;
inline constexpr int kBattleLessonsOver = 8000;

// The hints are larger than kBattleLessonsOver, so a plain "at least 8000" would take them in as
// well.
inline constexpr int kMonsterSkillHint = 20001;
inline constexpr int kHpPropHint = 20002;
inline constexpr int kMineHint = 20008;
inline constexpr int kVortexHint = 20009;
inline constexpr int kSpikesHint = 20010;

} // namespace battle::step
