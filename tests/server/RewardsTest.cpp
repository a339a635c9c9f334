#include "server/game/Events.h"
#include "tests/server/ServerTest.h"

namespace {

using Tasks = test::ServerTest;
using SignIn = test::ServerTest;

constexpr int kWinOneStage = 1;

TEST_F(Tasks, ADailyOneIsPaidOnceWhenFinishedAndStartsAfreshEachDay) {
    auto& client = veteran();
    const auto claim = [&] { return client.refusal(cmd::kClaimDailyTask, jsonObject({{"taskID", kWinOneStage}})); };
    EXPECT_EQ(claim(), server::kBadRequest);

    edit(client, [](server::Player& me) { me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure}); });
    EXPECT_EQ(client.pushed(cmd::kDailyTaskProgress)["tagCount"].asInt(), 1);
    const int coins = saved(client).coins;
    EXPECT_EQ(claim(), "accepted");
    EXPECT_GT(saved(client).coins, coins);
    EXPECT_EQ(claim(), server::kAlreadyClaimed);
    EXPECT_TRUE(client.call(cmd::kDailyTasks)["data"][0][0]["canRecReward"].asBool());

    now += server::kSecondsPerDay;
    EXPECT_EQ(claim(), server::kBadRequest);
    EXPECT_FALSE(client.call(cmd::kDailyTasks)["data"][0][0]["canRecReward"].asBool());
    EXPECT_EQ(client.call(cmd::kTargetTasks)["data"][0][0]["tagCount"].asInt(), 1);
}

TEST_F(SignIn, IsOnceADayAndTheMonthStartsAfresh) {
    auto& client = veteran();
    for (int day = 1; day <= 8; ++day, now += server::kSecondsPerDay) {
        EXPECT_EQ(client.call(cmd::kSignInState)["data"]["signDay"].asInt(), day == 8 ? 1 : day);
        EXPECT_EQ(client.refusal(cmd::kClaimWeekSign), "accepted");
        EXPECT_EQ(client.refusal(cmd::kClaimWeekSign), server::kAlreadyClaimed);
        EXPECT_EQ(client.call(cmd::kClaimMonthSign)["rewardDay"].asInt(), day);
        EXPECT_EQ(client.refusal(cmd::kClaimMonthSign), server::kAlreadyClaimed);
    }
    now += 20 * server::kSecondsPerDay;
    EXPECT_EQ(client.call(cmd::kClaimMonthSign)["rewardDay"].asInt(), 1);
}

} // namespace
