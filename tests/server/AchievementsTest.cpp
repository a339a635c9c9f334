/*
 * Checks that play is turned into achievements, milestone rewards and leaderboard rows. The tests
 * change a player directly through edit, mostly by emitting events, and then send ordinary
 * requests to see the effect in replies, pushes and the saved character. Expected totals are
 * summed from the game tables where possible, so the tests follow changes in that data.
 */
#include "rules/Achievements.h"
#include "rules/GameServices.h"
#include "server/game/Events.h"
#include "tests/server/ServerTest.h"

namespace {

namespace event = server::event;

using Achievements = test::ServerTest;
using Leaderboards = test::ServerTest;

TEST(AchievementRule, NeedsTheWholeCountOrEveryPetThatItsSetNames) {
    // Five summons are on record and pets 1 and 2 are collected, so a total of 5 is met and 6 is
    // not. A kind without a record is not achieved even at a total of 0. A pet set fails on the
    // first pet that is not owned, as [1,3] does on 3, while a list that names no pet or cannot be
    // parsed is met.
    const AchievementProgress progress{{{AchievementKind::Summons, 5}}, {1, 2}};
    const struct {
        int kind;
        const char* total;
        bool achieved;
    } cases[] = {{AchievementKind::Summons, "5", true},     {AchievementKind::Summons, "6", false},
                 {AchievementKind::Friends, "0", false},    {AchievementKind::PetSet, "[2, 1]", true},
                 {AchievementKind::PetSet, "[1,3]", false}, {AchievementKind::PetSet, "[]", true},
                 {AchievementKind::PetSet, "[1,", true},    {AchievementKind::PetSet, "", true}};
    for (const auto& [kind, total, achieved] : cases)
        EXPECT_EQ(isAchieved({.type = kind, .total = total}, progress), achieved) << kind << ' ' << total;
}

TEST_F(Achievements, AreCreditedOnceAndReportedForTheHost) {
    auto& client = newPlayer();
    EXPECT_EQ(client.call(cmd::kAchievements)["point"].asInt(), 0);
    EXPECT_EQ(client.refusal(cmd::kClaimAchievementReward), server::kBadRequest);

    edit(client, [](server::Player& me) { me.emit(event::PetEvolved{}); });
    client.call(cmd::kPlayerInfo);
    EXPECT_EQ(client.pushed(cmd::kReportAchievement)["id"][1].asString(), "achievement_21");
    // The second evolution adds nothing: the points stay at the 10 of the first, and no further
    // report is pushed.
    edit(client, [](server::Player& me) { me.emit(event::PetEvolved{}); });
    EXPECT_EQ(client.call(cmd::kAchievements)["point"].asInt(), 10);
    EXPECT_FALSE(client.pushed(cmd::kReportAchievement).exists());
}

TEST_F(Achievements, EveryOneAndEveryMilestoneCanBeReached) {
    auto& client = newPlayer();
    int allPoints = 0;
    int milestones = 0;
    edit(client, [&](server::Player& me) {
        me.level = 50;
        for (const auto* pet : me.tables.getAllTemplatePet())
            me.collection.insert(pet->id);
        // Every stage in the table is stored as cleared with all three stars, under its id and
        // together with its yid.
        for (const JsonView& stage : me.tables.tableRows("tb_zhanyi"))
            me.stages[stage["id"].asInt()] = {stage["yid"].asInt(), {1, 1, 1}};
        // The loop counter also serves as combo and friend count, so thresholds on a single value
        // are reached as well as those on a number of events. An achievement that needs more than
        // these 200 rounds would leave the point total below short.
        for (int time = 1; time <= 200; ++time) {
            me.emit(event::BattleWon{.bestCombo = time, .weakPointHits = 1});
            me.emit(event::PetsDrawn{.petIds = {me.leader().id}});
            me.emit(event::PetEnhanced{});
            me.emit(event::PetEvolved{});
            me.emit(event::FriendAdded{.friendCount = time});
        }
        for (const AchievementInfo& achievement : me.tables.getAchievementInfoVec())
            allPoints += achievement.points;
        milestones = static_cast<int>(me.tables.getAchRewardDecVec().size());
    });
    EXPECT_EQ(client.call(cmd::kAchievements)["point"].asInt(), allPoints);
    EXPECT_TRUE(client.pushed(cmd::kBroadcast).exists());

    // A reward may be coins, crystals or a pet, so all three are added into one figure that has to
    // grow whichever is paid. Each call reads the saved character afresh.
    const auto wealth = [&] { return saved(client).coins + saved(client).crystals + std::ssize(saved(client).pets); };
    for (int claimed = 1; claimed <= milestones; ++claimed) {
        const auto before = wealth();
        // The request names no milestone; the server pays the next one in order, counted from 1.
        EXPECT_EQ(client.call(cmd::kClaimAchievementReward)["rewardIndex"].asInt(), claimed);
        EXPECT_GT(wealth(), before);
    }
    EXPECT_EQ(client.refusal(cmd::kClaimAchievementReward), server::kAlreadyClaimed);
}

TEST_F(Leaderboards, AClearedStageOfAChapterThatHasLeftTheTablesLocksNobodyOut) {
    auto& client = veteran();
    // The stage exists only in the save, under chapter 999, and the requests below must still be
    // answered. For a request that goes through, refusal returns "accepted".
    edit(client, [](server::Player& me) { me.stages[99901] = {999, {1, 0, 0}}; });
    for (const int command : {cmd::kStageRanking, cmd::kAchievements, cmd::kStageProgress})
        EXPECT_EQ(client.refusal(command), "accepted") << command;
}

TEST_F(Leaderboards, RankRealAndSeededPlayersFromIndexZero) {
    auto& client = veteran();
    edit(client, [](server::Player& me) {
        me.emit(event::BattleWon{.bestCombo = 99});
        // Spending the veteran's crystals is what puts the player on the cost ranking, where at
        // least 3000 is expected below.
        me.spendCrystals(me.crystals);
    });
    EXPECT_EQ(client.pushed(cmd::kReportScore)["type"].asInt(), GameServicesPage::Hits);
    EXPECT_EQ(client.pushed(cmd::kReportScore)["count"].asInt(), 99);
    // A combo of 50 does not beat the 99 already reported, so nothing is sent.
    edit(client, [](server::Player& me) { me.emit(event::BattleWon{.bestCombo = 50}); });
    EXPECT_FALSE(client.pushed(cmd::kReportScore).exists());

    for (const auto& [command, ownScore] :
         {std::pair(cmd::kStageRanking, 8), std::pair(cmd::kHitsRanking, 99), std::pair(cmd::kCostRanking, 3000)}) {
        const JsonView board = client.call(command)["data"];
        ASSERT_GT(board.size(), 10) << command;
        int own = 0;
        for (int index = 0; index < board.size(); ++index) {
            EXPECT_EQ(board[index]["index"].asInt(), index);
            // Past the last row the view is absent and its count reads as 0, so the comparison
            // needs no bounds check.
            EXPECT_GE(board[index]["count"].asInt(), board[index + 1]["count"].asInt());
            EXPECT_NE(board[index]["petInfo"]["chaid"].asInt(), 0);
            if (board[index]["id"].asInt() == client.characterId)
                own = board[index]["count"].asInt();
        }
        // If the player's row is missing, own is still 0 and this fails too.
        EXPECT_GE(own, ownScore) << command;
    }
}

} // namespace
