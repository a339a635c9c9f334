/*
 * Exercises the reward manager from both sides: a test presses one of its claims or pushes a
 * server reply, then compares the manager's counts and tables, the requests that went out and the
 * text in the box. The manager is reached through one static accessor, so the sign-in test notes
 * the starting values first and checks the difference. A prepared reply has to be in place before
 * the step that makes the client ask for it.
 */
#include "engine/core/Notifications.h"
#include "lingqujiangli/rewardManager.h"
#include "server/game/Events.h"
#include "tests/game/hub/HubTest.h"

namespace {

using ::testing::ElementsAre;

class RewardService : public test::AtHome {
protected:
    static rewardManager& rewards() { return *rewardManager::getrewardManager(); }
};

TEST_F(RewardService, SigningInPaysOnceAndLowersTheCount) {
    const int waiting = rewards().getTotalRecCount();
    const int coins = gameData().coin;
    EXPECT_TRUE(rewards().isCanTakeDay(1));
    // The value is 1 before the claim and again after it, so taking the reward must not add a day.
    EXPECT_EQ(rewards().signMonthDays(), 1);
    // settle lets the first claims be answered before the second round, which must then find the
    // week taken and send no second request.
    for (int press = 0; press < 2; ++press) {
        rewards().takeWeekAward();
        rewards().takeMonthAward();
        settle();
    }
    EXPECT_EQ(requests(cmd::kClaimWeekSign).size(), 1U);
    EXPECT_TRUE(rewards().isTakedDay(1));
    EXPECT_EQ(rewards().signMonthDays(), 1);
    EXPECT_GT(gameData().coin, coins);
    // The weekly and the monthly claim each take one off the total, hence 2, although both were
    // pressed twice.
    EXPECT_EQ(rewards().getTotalRecCount(), waiting - 2);
}

TEST_F(RewardService, ARefusedSignInOnlyPostsItsNote) {
    std::vector<eng::Note> notes;
    // Both names feed the same vector, so the expected 0 and then 1 checks the values and their
    // order in one go.
    for (const char* name : {kActivityWeekSign, kActivityMonthSign})
        eng::notifications().observe(name, scene(), [&](eng::Note note) { notes.push_back(note); });
    push(cmd::kClaimWeekSign, R"({"result": false})");
    push(cmd::kClaimMonthSign, R"({"result": false})");
    EXPECT_THAT(notes, ElementsAre(0, 1));
    EXPECT_EQ(boxText(), "");
}

TEST_F(RewardService, AReplyReplacesOnlyItsTablesAndRowsPastTheMaskAreUnclaimed) {
    Json::Value rows = jsonArray();
    for (int day = 1; day <= 40; ++day)
        rows.append(jsonObject({{"result", day}}));
    // A loginrecord of -1 has all 32 bits set, so days 1 to 32 count as claimed. With 35 days
    // reached, rows 33, 34 and 35 lie past the mask and are still open, which gives the 3 below;
    // rows 36 to 40 are not reached yet.
    prepareReply(cmd::kSignInState, R"({"result": true, "data": {"days": 35, "loginrecord": -1}})");
    const Json::Value table = jsonObject({{"type", RewardType::TotalLogin}, {"resultValue", rows}});
    push(cmd::kRewardTables, writeJson(jsonObject({{"result", true}, {"data", jsonArray({table})}})));
    EXPECT_EQ(rewards().getRewardsCountByLogin(), 3);
    // The pushed reply held only the TotalLogin table, so the seven weekly rows must have survived
    // it.
    EXPECT_EQ(rewards().getRewardInfo(RewardType::WeeklyLogin).size(), 7U);
}

TEST_F(RewardService, AFinishedTaskIsClaimedAndItsRewardTold) {
    rewards().takeDailyActivity(1);
    EXPECT_TRUE(requests(cmd::kClaimDailyTask).empty());

    // The win happens on the server's side of the player. It finishes task 1 and also moves task 2
    // to a count of 1, yet only one task becomes claimable.
    editPlayer([](server::Player& me) { me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure}); });
    EXPECT_EQ(rewards().getCanTakeDailyNum(), 1);
    EXPECT_EQ(rewards().getDailyData(2)->tagCount, 1);

    rewards().takeDailyActivity(1);
    settle();
    EXPECT_EQ(boxText(), doChinese("mail_receive_msg_energy", 5) + doChinese("mail_receive_msg_money", 1000));
    EXPECT_EQ(rewards().getCanTakeDailyNum(), 0);
}

TEST_F(RewardService, ATasksPetAndMaterialAreToldWheneverItNamesThem) {
    const auto told = [](const char* key, int amount) { return doChinese(key, amount); };
    // The id decides whether a pet or material is told, not the amount: pet 0 with 5 pieces gives
    // no text, while pet 12 with 0 pieces gives a line saying 0. The last case fixes the order of
    // the lines, which differs from that of the fields.
    const std::pair<TaskRow, std::string> cases[] = {
        {{.pet = 0, .petnum = 5}, ""},
        {{.pet = 12, .petnum = 0}, told("mail_receive_msg_pet", 0)},
        {{.material = 0, .materialnum = 2}, ""},
        {{.material = 3, .materialnum = 0}, told("mail_receive_msg_stuff", 0)},
        {{.gold = 100,
          .dia = 5,
          .friendPoints = 10,
          .power = 2,
          .pet = 12,
          .petnum = 1,
          .material = 3,
          .materialnum = 4,
          .ticket = 1},
         told("mail_receive_msg_energy", 2) + told("mail_receive_msg_money", 100) +
             told("mail_receive_msg_tickets", 1) + told("mail_receive_msg_pet", 1) + told("mail_receive_msg_gold", 5) +
             told("mail_receive_msg_point", 10) + told("mail_receive_msg_stuff", 4)},
    };
    for (const auto& [task, text] : cases)
        EXPECT_EQ(taskRewardText(task), text);
}

TEST_F(RewardService, ClaimableTasksSortFirstAndUnknownOnesLast) {
    // The tasks arrive in two inner arrays but end up in one list. Task -5 has no row of its own
    // and must come last although its count of 9 is the highest.
    push(cmd::kDailyTasks, R"({"data": [[{"taskID": -5, "tagCount": 9}, {"taskID": 3, "tagCount": 1}],
        [{"taskID": 1, "tagCount": 1, "canRecReward": true}, {"taskID": 4, "tagCount": 3}, {"taskID": 2, "tagCount": 5}]]})");
    rewards().sortActionDaily();
    std::vector<int> ids;
    // A null pointer marks the end of the list, while a null row inside an entry marks an unknown
    // task, noted here as 0.
    for (int i = 0; const TaskProgress* task = rewards().getDailyDataByIndex(i); ++i)
        ids.push_back(task->row ? task->row->id : 0);
    EXPECT_THAT(ids, ElementsAre(2, 4, 1, 3, 0));
}

TEST_F(RewardService, AListThatDoesNotReadEmptiesItsFamilyAndARefusalIsTakenAsAList) {
    // Fills the list first, so that the null pointer after the unreadable text shows that it was
    // emptied.
    push(cmd::kDailyTasks, R"({"data": [[{"taskID": 3, "tagCount": 1}]]})");
    push(cmd::kDailyTasks, "not JSON");
    EXPECT_EQ(rewards().getDailyDataByIndex(0), nullptr);
    push(cmd::kDailyTasks, R"({"result": false, "data": [[{"taskID": 3, "tagCount": 1}]]})");
    ASSERT_NE(rewards().getDailyDataByIndex(0), nullptr);
    EXPECT_EQ(rewards().getDailyDataByIndex(0)->tagCount, 1);
}

} // namespace
