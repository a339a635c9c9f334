/*
 * Checks the rewards a player claims: daily tasks and targets, sign-in days, and tables of rewards
 * by level, login days or VIP level. Progress comes from events emitted inside `edit`, such as a
 * won battle, and from days that pass when `now` is moved on. A claim is refused as a bad request
 * while its goal is not reached and as already claimed after it was paid; several tests run
 * through both refusals around one success.
 */
#include "server/game/Events.h"
#include "tests/server/ServerTest.h"

namespace {

using ::testing::IsSupersetOf;

using Tasks = test::ServerTest;
using SignIn = test::ServerTest;

// The "taskID" of the daily task whose goal is one win.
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
    // "canRecReward" is true once the reward was taken, and false again on the next day.
    EXPECT_TRUE(client.call(cmd::kDailyTasks)["data"][0][0]["canRecReward"].asBool());

    now += kSecondsPerDay;
    // The new day takes back both the payment and the win, so the answer is that of an unfinished
    // task, not of one already claimed.
    EXPECT_EQ(claim(), server::kBadRequest);
    EXPECT_FALSE(client.call(cmd::kDailyTasks)["data"][0][0]["canRecReward"].asBool());
    // Targets are not daily: the win of the day before still counts.
    EXPECT_EQ(client.call(cmd::kTargetTasks)["data"][0][0]["tagCount"].asInt(), 1);
}

/// "taskID:tagCount" of each task of a list.
std::vector<std::string> tasksOf(const JsonView& list) {
    std::vector<std::string> tasks;
    for (const JsonView group : list["data"]) {
        for (const JsonView task : group)
            tasks.push_back(task["taskID"].asString() + ":" + task["tagCount"].asString());
    }
    return tasks;
}

TEST_F(Tasks, NoCountIsToldPastItsGoal) {
    auto& client = veteran();
    const auto win = [&] {
        edit(client,
             [](server::Player& me) { me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure}); });
    };
    client.call(cmd::kDailyTasks);
    win();
    // One win reaches the nearer goal of 1 but does not pass it, so the count pushed is right for
    // both daily tasks and no list is needed.
    EXPECT_FALSE(client.pushed(cmd::kDailyTasks).exists());
    // A push reaches every task of its kind, the daily ones of 1 and 5 wins, and the targets of 10 and 50; once it
    // passes the nearer goal, the list that follows tells each task its own count.
    for (int more = 0; more < 5; ++more)
        win();
    // After 1 + 5 = 6 wins the daily count stops at 5, the larger of its goals, while the targets
    // still have room up to 10 and are told 6. Having passed no goal, the targets need no list
    // either.
    EXPECT_EQ(client.pushed(cmd::kDailyTaskProgress)["tagCount"].asInt(), 5);
    EXPECT_EQ(client.pushed(cmd::kTargetTaskProgress)["tagCount"].asInt(), 6);
    EXPECT_THAT(tasksOf(client.pushed(cmd::kDailyTasks)), IsSupersetOf({"1:1", "2:5"}));
    EXPECT_FALSE(client.pushed(cmd::kTargetTasks).exists());
    EXPECT_THAT(tasksOf(client.call(cmd::kDailyTasks)), IsSupersetOf({"1:1", "2:5"}));
    // And level 15 against the targets of levels 5, 15 and 30.
    EXPECT_THAT(tasksOf(client.call(cmd::kTargetTasks)), IsSupersetOf({"1:5", "2:15", "3:15", "4:6", "5:6"}));
}

TEST_F(Tasks, ThoseOfTheEventsWaitForTheEventsLevel) {
    auto& client = veteran();
    // The daily task and the target that count event wins.
    const auto offered = [](const JsonView& daily, const JsonView& targets) {
        // The colon belongs to the prefix: without it a task 30 would be counted as task 3.
        return std::pair(
            std::ranges::count_if(tasksOf(daily), [](const auto& task) { return task.starts_with("3:"); }),
            std::ranges::count_if(tasksOf(targets), [](const auto& task) { return task.starts_with("6:"); }));
    };
    edit(client, [](server::Player& me) { me.level = 4; });
    EXPECT_EQ(offered(client.call(cmd::kDailyTasks), client.call(cmd::kTargetTasks)), std::pair(0L, 0L));

    // Setting the level alone tells nobody. The event makes the server push both lists, which are
    // read from the pushes here and not asked for.
    edit(client, [](server::Player& me) {
        me.level = 5;
        me.emit(server::event::LevelReached{5});
    });
    EXPECT_EQ(offered(client.pushed(cmd::kDailyTasks), client.pushed(cmd::kTargetTasks)), std::pair(1L, 1L));
}

TEST_F(SignIn, IsOnceADayAndTheMonthStartsAfresh) {
    auto& client = veteran();
    // Day 8 is the first of a new week and shows 1 again, while the month's count runs on to 8. It
    // counts claims and not the date: the first, on 12 March, is day 1.
    for (int day = 1; day <= 8; ++day, now += kSecondsPerDay) {
        EXPECT_EQ(client.call(cmd::kSignInState)["data"]["signDay"].asInt(), day == 8 ? 1 : day);
        const JsonView week = client.call(cmd::kClaimWeekSign);
        EXPECT_TRUE(week["result"].asBool());
        if (day == 1) // the tables' stamina is the reply's energy
            EXPECT_EQ(week["rewardInfo"]["energy"].asInt(), 10);
        EXPECT_EQ(client.refusal(cmd::kClaimWeekSign), server::kAlreadyClaimed);
        EXPECT_EQ(client.call(cmd::kClaimMonthSign)["rewardDay"].asInt(), day);
        EXPECT_EQ(client.refusal(cmd::kClaimMonthSign), server::kAlreadyClaimed);
    }
    // The loop ends on 20 March, so 20 days more lead to 9 April; the new month starts at 1
    // although 8 days were claimed before.
    now += 20 * kSecondsPerDay;
    EXPECT_EQ(client.call(cmd::kClaimMonthSign)["rewardDay"].asInt(), 1);
}

TEST_F(SignIn, ARowOfAMaskedTableIsPaidOnceWhenReachedAndMarkedByItsPosition) {
    // `second` is the key of a table's second row, which the veteran reaches, and `tooFar` that of
    // a row beyond reach. The two members name the key in the request and the mask in the reply.
    const struct {
        int command;
        const char *keyMember, *maskMember;
        int second, tooFar;
    } tables[] = {{cmd::kClaimLevelReward, "level", "lvrecord", 10, 20},
                  {cmd::kClaimLoginReward, "loginDay", "loginrecord", 5, 10},
                  {cmd::kClaimVipReward, "viplevel", "recResult", 2, 3}};
    auto& client = veteran();
    // The veteran's first login was day 1; asking once on each of the four days after it makes
    // five login days, which the login table's second row needs.
    for (int day = 2; day <= 5; ++day) {
        now += kSecondsPerDay;
        client.call(cmd::kSignInState);
    }
    for (const auto& table : tables) {
        SCOPED_TRACE(table.keyMember);
        const auto asking = [&table](int key) { return jsonObject({{table.keyMember, key}}); };
        // The tables do not pay in the same currency, so the sum serves for each of them.
        const int points = saved(client).points + saved(client).crystals;
        for (const int key : {table.tooFar, 0, -1})
            EXPECT_EQ(client.refusal(table.command, asking(key)), server::kBadRequest);
        // The second row sets the second bit, 0b10, whatever its key: level 10, login day 5 and
        // VIP level 2 give the same mask.
        EXPECT_EQ(client.call(table.command, asking(table.second))[table.maskMember].asInt(), 0b10);
        EXPECT_EQ(client.refusal(table.command, asking(table.second)), server::kAlreadyClaimed);
        EXPECT_GT(saved(client).points + saved(client).crystals, points);
    }

    EXPECT_EQ(client.call(cmd::kVipRewardState)["data"].asInt(), 0b10);
    // The VIP mask is emptied with the new day, whereas the mask of the levels stays.
    now += kSecondsPerDay;
    EXPECT_EQ(client.call(cmd::kVipRewardState)["data"].asInt(), 0);
    EXPECT_EQ(client.call(cmd::kSignInState)["data"]["lvrecord"].asInt(), 0b10);
}

} // namespace
