/*
 * Names the numbers by which requests, replies and pushes are told apart. A screen uses the same
 * constant twice: it registers a handler for it with listen(), then sends it. The numbers are part
 * of the protocol, so one can change only together with the server. They are grouped by subject
 * and not by value, and no two are equal, which a new one has to respect.
 */
#pragma once

/// The commands of the game-server protocol. A reply carries the id of its request; a push comes unasked.
namespace cmd {

// Account and character
inline constexpr int kLogin = 101;
inline constexpr int kCreateCharacter = 102;
inline constexpr int kBeginGame = 103;
// A handler for a command that is also pushed must cope with being called when nothing was
// requested.
inline constexpr int kPlayerInfo = 105; ///< also pushed
inline constexpr int kGuideStep = 108;
inline constexpr int kReconnect = 109;
inline constexpr int kRepeatLogin = 905; ///< push
inline constexpr int kLoginAgain = 1000; ///< push

// Pets, teams and materials
inline constexpr int kDraw = 401;
inline constexpr int kMiracleExchange = 402;
inline constexpr int kEnhance = 403;
inline constexpr int kEvolve = 404;
inline constexpr int kSellPets = 405;
inline constexpr int kPetList = 406;
inline constexpr int kMiracleCollected = 407;
inline constexpr int kCollection = 408;
inline constexpr int kLockPet = 409;
inline constexpr int kMaterials = 410; ///< also pushed
inline constexpr int kSynthesize = 411;
inline constexpr int kMiracleList = 412;
inline constexpr int kDrawInfo = 413;
// Belongs here by subject, although the other requests of this group run from 401 to 413.
inline constexpr int kTeams = 2306;
inline constexpr int kSaveTeams = 2307;
inline constexpr int kPetsChanged = 8888; ///< push

// Stages and battle
inline constexpr int kBattleStart = 1011;
inline constexpr int kBattleResult = 1012;
inline constexpr int kStageProgress = 1013;
inline constexpr int kOpenEventChapters = 1014;
inline constexpr int kEventProgress = 1015;
inline constexpr int kRevive = 1016;
// The number skipped before this one, 1017, is kBulletins in the next group. A gap within a group
// does not mean that a number is free.
inline constexpr int kRatedGame = 1018;
inline constexpr int kSharedBattle = 1101;
inline constexpr int kClaimStarReward = 10019;
inline constexpr int kReinforcements = 10027;
inline constexpr int kHireReinforcement = 10028;

// Mail, friends and news
inline constexpr int kMailList = 501; ///< also pushed
inline constexpr int kSendMail = 502;
inline constexpr int kDeleteMail = 503;
inline constexpr int kClaimMail = 504;
inline constexpr int kReadMail = 505;
inline constexpr int kBulletins = 1017;
inline constexpr int kFriendList = 10021; ///< also pushed
inline constexpr int kSearchPlayer = 10022;
// The leaderboards send this with the player's id as "friendId".
inline constexpr int kAddFriend = 10023;
inline constexpr int kAnswerFriendRequest = 10025;
inline constexpr int kDeleteFriend = 10026;
inline constexpr int kUseInvitation = 10029;
inline constexpr int kBroadcast = 10086; ///< push

// Guilds
inline constexpr int kGuildDonate = 30005;
inline constexpr int kGuildUpgradeSkill = 30006;
inline constexpr int kGuildAnswerApplication = 30007;
inline constexpr int kGuildInfo = 30008;
inline constexpr int kGuildMembers = 30009;
inline constexpr int kGuildRanking = 30010;
inline constexpr int kGuildApply = 30011;
inline constexpr int kGuildApplications = 30012;
inline constexpr int kGuildSkills = 30013;

// Rewards, tasks, achievements and leaderboards
inline constexpr int kDailyTasks = 1110;
inline constexpr int kClaimDailyTask = 1111;
inline constexpr int kTargetTasks = 1112;
inline constexpr int kClaimTargetTask = 1113;
inline constexpr int kDailyTaskProgress = 1114;  ///< push
inline constexpr int kTargetTaskProgress = 1115; ///< push
inline constexpr int kRedeemCode = 3001;
// The ranking itself; the commands for its rewards, 3010 and 3011, stand with the limited-time
// events.
inline constexpr int kCostRanking = 3009;
inline constexpr int kRewardTables = 10031;
inline constexpr int kSignInState = 10032;
inline constexpr int kClaimLevelReward = 10033;
inline constexpr int kClaimLoginReward = 10034;
inline constexpr int kClaimWeekSign = 10035;
inline constexpr int kClaimMonthSign = 10036;
// Sent without naming a milestone. The "rewardIndex" of the reply is one past the milestone just
// claimed.
inline constexpr int kClaimAchievementReward = 10037;
// The reply brings "point" and "rewardIndex" beside a list of progress entries, each with a "type"
// and a "question".
inline constexpr int kAchievements = 10038;
// One handler reads the replies to this, kHitsRanking and kCostRanking, so their entries must keep
// the same fields.
inline constexpr int kStageRanking = 10039;
// Serves two boards, Hits and Other, which differ in layout and texts but not in the request.
inline constexpr int kHitsRanking = 10040;
inline constexpr int kClaimVipReward = 10042;
inline constexpr int kVipRewardState = 10043;
inline constexpr int kReportAchievement = 11000; ///< push
inline constexpr int kReportScore = 11001;       ///< push

// Shops
inline constexpr int kCrystalShop = 106;
// The number just below, 1000, is the push kLoginAgain, and 1011 to 1018 belong to battle and
// news, so a range of values does not tell a shop command.
inline constexpr int kBuyEnergy = 1001;
inline constexpr int kBuyPackageSize = 1002;
inline constexpr int kBuyFriendSize = 1003;
inline constexpr int kBuyTicket = 1006;
inline constexpr int kTicketShop = 1007;
inline constexpr int kMonthCardInfo = 1008;
inline constexpr int kReceipt = 1009;
inline constexpr int kVipInfo = 1020; ///< also pushed
inline constexpr int kBuyVipPackage = 1021;
inline constexpr int kItemShops = 2100;
inline constexpr int kBuyItem = 2101;
// Lies between kHitsRanking, 10040, and kClaimVipReward, 10042, in the group of rewards.
inline constexpr int kClaimMonthCard = 10041;

// Limited-time events
inline constexpr int kOpenEvents = 1100;
inline constexpr int kFortuneCatPlay = 3002;
inline constexpr int kSmashEgg = 3004;
inline constexpr int kSummonEventDraw = 3005;
inline constexpr int kSummonEventInfo = 3006;
inline constexpr int kFortuneCatInfo = 3007;
inline constexpr int kEggInfo = 3008;
inline constexpr int kCostRankRewardInfo = 3010;
inline constexpr int kClaimCostRankReward = 3011;
inline constexpr int kCumulativeRechargeInfo = 3012;
inline constexpr int kClaimCumulativeRecharge = 3013;
inline constexpr int kDailyRechargeInfo = 3014;
inline constexpr int kDailyPayInfo = 3015;
// Two above its info command, 3014, whereas kClaimCumulativeRecharge is one above its own, 3012. A
// claim's number cannot be worked out from the info's.
inline constexpr int kClaimDailyRecharge = 3016;
inline constexpr int kClaimDailyPay = 3017;

} // namespace cmd
