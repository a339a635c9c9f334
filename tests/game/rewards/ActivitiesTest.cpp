// The activity hub with its tabs and popups.

#include "CData.h"
#include "lingqujiangli/VIPReward.h"
#include "server/game/Events.h"
#include "server/game/Player.h"
#include "tests/game/rewards/RewardsTest.h"
#include "tests/support/BattleBot.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The constructor starts the game at home and presses "zhuye_lingjiang", so a test body begins
// with the activity hub already open. A test that needs the home screen has to leave the hub
// first.
class Activities : public test::RewardsGame {
protected:
    Activities() {
        playAtHome();
        press("zhuye_lingjiang");
    }

    /// How many badges show that count.
    [[nodiscard]] int badgesOf(int count) const { return countPictures(fmt::format("cishu_{}.png", count)); }
};

// The counts are compared with what was on screen before, so the test does not depend on how many
// rewards a new player has waiting. The battle must raise the total by one and the claim must
// bring it back.
TEST_F(Activities, ABattleFinishesATaskWhoseClaimPaysOnceAndLowersTheBadge) {
    press("item_close");
    const int waiting = rewards().getTotalRecCount();
    // The badge looked for later shows waiting + 1, so 8 is the largest start allowed here and
    // leads to "cishu_9.png".
    ASSERT_LT(waiting, 9);
    // Other badges may already show the number that the total is about to reach. Counting them
    // first lets the later checks ask for exactly one more, and then for the old count again.
    const int others = badgesOf(waiting + 1);

    test::BattleBot bot(*this);
    bot.enter(10102);
    bot.winQuickly();
    bot.leaveVictory();
    settle();
    press("kuaijie_shouye");
    EXPECT_EQ(badgesOf(waiting + 1), others + 1);

    press("zhuye_lingjiang");
    EXPECT_EQ(named<eng::Sprite>("cishu_02")->pictureName(), "ccbResources/out_ui/cishu_1.png");
    press("lingjiang_daily");
    EXPECT_FALSE(isEnabled("lingjiang_daily"));
    // One victory counts towards both tasks: it completes the one that needs 1 and leaves the
    // other at 1 of 5, whose button therefore stays disabled.
    EXPECT_EQ(textInRow(0, "cell_progress"), "1/1");
    EXPECT_EQ(textInRow(1, "cell_progress"), "1/5");
    EXPECT_FALSE(inRow(1, "cell_item_take")->isEnabled());

    const int coins = gameData().coin;
    // The second press comes after the box is closed and lands on a row that is already claimed.
    // It must neither pay nor send anything, hence 1000 coins and one request for two presses.
    pressInRow(0, "cell_item_take");
    press("sure1");
    pressInRow(0, "cell_item_take");
    EXPECT_EQ(gameData().coin, coins + 1000);
    EXPECT_THAT(requests(cmd::kClaimDailyTask), SizeIs(1));
    EXPECT_EQ(textInRow(0, "cell_take_label"), "Claimed");
    press("item_close");
    EXPECT_EQ(badgesOf(waiting + 1), others);
    EXPECT_EQ(rewards().getTotalRecCount(), waiting);

    // Midnight must clear the progress as well as the claim; a count left at 1 would make the task
    // claimable again without a battle.
    sleepOver();
    EXPECT_EQ(rewards().getDailyData(1)->tagCount, 0);
    EXPECT_FALSE(rewards().getDailyData(1)->canRecReward);
}

TEST_F(Activities, WhatWasMissedWhileTheConnectionWasDownIsMadeUpFor) {
    press("item_take_1");
    press("sure1");
    // The claim has already gone through, so only the client's flag is wrong. It can become true
    // again only from what the game learns after reconnecting.
    rewards().dayLogin = false; // as if the answer had been lost
    server().closeConnections();
    settle();
    // The event is raised on the server's player while the connection is closed. The client still
    // counts no finished task, which the assertion confirms before the reconnection is tried.
    editPlayer([](server::Player& me) { me.emit(server::event::BattleWon{.dungeonType = DungeonType::Adventure}); });
    ASSERT_EQ(rewards().getCanTakeDailyNum(), 0);

    gameData().Reconnect();
    wait(1.5);
    settle();
    EXPECT_TRUE(rewards().isSignWeek());
    EXPECT_EQ(rewards().getCanTakeDailyNum(), 1);
}

TEST_F(Activities, ATaskThatTheTableLacksIsLeftOut) {
    press("lingjiang_aim");
    // Task 999 comes first on purpose: if it still took up a row, the table would have two cells
    // and row 0 would not show the 3/10 of task 4.
    push(cmd::kTargetTasks, R"({"data": [[{"taskID": 999, "tagCount": 5}, {"taskID": 4, "tagCount": 3}]]})");
    EXPECT_EQ(shown<ListView>()->table()->cellCount(), 1);
    EXPECT_EQ(textInRow(0, "cell_progress"), "3/10");
}

// Both claims are made on two days running. The second round passes only if midnight has enabled
// the buttons again and the two day counts go on from 1 to 2.
TEST_F(Activities, SigningInWorksAgainAfterMidnight) {
    for (int day = 1; day <= 2; ++day) {
        EXPECT_EQ(textOf("continue_days_1"), doChinese("continuous_day", day));
        for (const char* claim : {"item_take_1", "item_take_2"}) {
            press(claim);
            press("sure1");
            EXPECT_FALSE(isEnabled(claim));
        }
        EXPECT_EQ(textOf("continue_days_2"), doChinese("signedMonthTip", day));
        EXPECT_EQ(textOf("item_take_label_2"), "Signed");
        press("lingjiang_daily");
        // Both sign-in claims were just used up. When midnight makes them available again, one
        // more badge has to show 2, and it must do so while another tab is open.
        const int before = badgesOf(2);
        sleepOver();
        EXPECT_EQ(badgesOf(2), before + 1);
        press("lingjiang_qiandao");
    }
    // The balance is checked once, after the loop, so it covers the four claims of both days
    // together.
    EXPECT_EQ(gameData().coin, 200000 + 2000 + 1200);
}

// A prepared reply answers a single request, so one is set before each press that is to be
// refused. The refusal on the tab disables the pressed button and leaves its neighbour alone.
TEST_F(Activities, ARefusalDisablesTheTabsButtonButNotAPopups) {
    prepareReply(cmd::kClaimMonthSign, kRefusal);
    press("item_take_2");
    EXPECT_FALSE(isEnabled("item_take_2"));
    EXPECT_TRUE(isEnabled("item_take_1"));

    press("item_2_1");
    prepareReply(cmd::kClaimMonthSign, kRefusal);
    press("lingqu");
    EXPECT_TRUE(isEnabled("lingqu"));
    press("btn_close");

    // In the week's popup the refused row can be pressed again, and the second press, which gets
    // the server's ordinary answer, claims it. Row 1 is disabled throughout.
    press("item_1_3");
    prepareReply(cmd::kClaimWeekSign, kRefusal);
    pressInRow(0, "cell_item_take");
    EXPECT_TRUE(inRow(0, "cell_item_take")->isEnabled());
    EXPECT_FALSE(inRow(1, "cell_item_take")->isEnabled());
    pressInRow(0, "cell_item_take");
    EXPECT_EQ(textInRow(0, "cell_take_label"), "Claimed");
}

TEST_F(Activities, TheCalendarIsReplacedByARefreshAndStampsTheDay) {
    press("item_take_20");
    EXPECT_EQ(countPictures("/qiandao.png"), 1);
    // A refresh that added a second calendar over the first would raise this number, so comparing
    // it after the claim shows that the old one was removed.
    const std::size_t icons = all<heroItem>().size();
    press("lingqu");
    press("sure1");
    EXPECT_THAT(all<heroItem>(), SizeIs(icons));
    EXPECT_EQ(countPictures("/qiandao.png"), 0);
    EXPECT_EQ(countPictures("qiandao_lingqu.png"), 1);
    EXPECT_FALSE(isEnabled("lingqu"));
}

TEST_F(Activities, DaysWithoutARewardAreStampedOnceSigned) {
    // The table has rows for days 4 and 5 alone, so two icons are expected, and the first of them
    // carries the pet of day 4.
    push(cmd::kRewardTables, R"({"result": true, "data": [{"type": 3, "resultValue": [
        {"result": 4, "money": 5, "pet": [13]}, {"result": 5, "money": 5}]}]})");
    // The first count is written as 6.0, so the test also covers a whole number that arrives with
    // a fraction.
    push(cmd::kSignInState, R"({"result": true, "data": {"totalsignDay": 6.0, "monthLogin": 4}})");
    press("item_take_20");
    EXPECT_EQ(countPictures("/qiandao.png"), 3);
    EXPECT_EQ(countPictures("qiandao_lingqu.png"), 5);
    ASSERT_THAT(all<heroItem>(), SizeIs(2));
    EXPECT_NE(all<heroItem>().front()->pet(), nullptr);
}

TEST_F(Activities, APopupKeepsTouchesFromTheMenuAndSurvivesAScreenSwitch) {
    for (const auto& [button, popup] :
         {std::pair("item_take_10", HubScreen::WeekSignIn), std::pair("item_take_20", HubScreen::MonthSignIn)}) {
        press(button);
        // This button lies in the menu behind the popup. The tap must be swallowed, or the game
        // would go home with the popup still open.
        press("kuaijie_shouye");
        EXPECT_FALSE(hub().isOpen(HubScreen::Home));
        // Another screen is opened and removed again beneath the popup. Closing the popup
        // afterwards must uncover the activities, not leave them closed too.
        hub().openzhuangtaiLoad();
        EXPECT_TRUE(hub().isOpen(popup));
        hub().removeChild1();
        press("btn_close");
        EXPECT_FALSE(hub().isOpen(popup));
        EXPECT_TRUE(hub().isOpen(HubScreen::Activities));
    }
}

TEST_F(Activities, VipGiftsAreOfferedUpToThePlayersLevel) {
    press("item_take_3");
    EXPECT_FALSE(inRow(2, "item_receive")->isEnabled());
    const int coins = gameData().coin;
    pressInRow(1, "item_receive");
    EXPECT_EQ(gameData().coin, coins + 10000);
    // Closing and reopening shows that the claim is kept outside the popup, since the list is
    // built anew.
    press("click_close");
    press("item_take_3");
    EXPECT_EQ(textInRow(1, "label_reward"), "Claimed");
    EXPECT_TRUE(inRow(0, "item_receive")->isEnabled());

    // The value is a mask in which the lowest bit stands for row 0. With 1, row 0 is claimed and
    // row 1, claimed a moment ago, is open again: the new mask replaces the old one instead of
    // being merged with it.
    push(cmd::kVipRewardState, R"({"data": 1})");
    EXPECT_THAT(all<ListView>(), SizeIs(1));
    EXPECT_EQ(textInRow(0, "label_reward"), "Claimed");
    EXPECT_TRUE(inRow(1, "item_receive")->isEnabled());
}

TEST_F(Activities, AClaimedVipRowSaysSoWhateverTheMaskOrTheResultSays) {
    press("item_take_3");
    struct Case {
        const char* reply;
        int row;
        bool enabled; ///< as the mask says
    };
    // The row comes from "viplevel", counted from 1, and its label says "Claimed" in both cases.
    // The button follows "recResult": 0 has no bit set, so row 0 stays enabled, while 3 has the
    // two lowest set, so row 1 is disabled.
    for (const auto& [reply, row, enabled] : {Case{R"({"result": false, "recResult": 0, "viplevel": 1})", 0, true},
                                              Case{R"({"recResult": 3, "viplevel": 2})", 1, false}}) {
        prepareReply(cmd::kClaimVipReward, reply);
        pressInRow(row, "item_receive");
        EXPECT_EQ(textInRow(row, "label_reward"), "Claimed") << reply;
        EXPECT_EQ(inRow(row, "item_receive")->isEnabled(), enabled) << reply;
    }
}

TEST_F(Activities, AVipClaimRebuildsNoRowThatItsLevelDoesNotName) {
    press("item_take_3");
    // An unclaimed row says what the layout's caption says.
    shown<VIPRewardLayer>()->find<eng::Label>("label_reward")->setText("Open");
    // The rows were built before the caption changed, so they have to be built again to show it.
    shown<ListView>()->refresh();
    // The first reply cannot be parsed, and levels 0 and 11 name no row. In each case the row
    // keeps its caption and the loading sign must still go away.
    for (const char* reply : {"{", R"({"recResult": 1, "viplevel": 0})", R"({"recResult": 1, "viplevel": 11})"}) {
        prepareReply(cmd::kClaimVipReward, reply);
        pressInRow(0, "item_receive");
        EXPECT_EQ(textInRow(0, "label_reward"), "Open") << reply;
        EXPECT_FALSE(isLoading());
    }
    EXPECT_THAT(boxText(), IsEmpty());
    // The mask that came with them is kept all the same.
    shown<ListView>()->refresh();
    EXPECT_EQ(textInRow(0, "label_reward"), "Claimed");
    EXPECT_FALSE(inRow(0, "item_receive")->isEnabled());
}

TEST_F(Activities, VipLevelsPastTheMaskAreUnclaimed) {
    Json::Value rows = jsonArray();
    for (int level = 1; level <= 33; ++level)
        rows.append(jsonObject({{"result", level}}));
    const Json::Value table = jsonObject({{"type", RewardType::VipDaily}, {"resultValue", rows}});
    push(cmd::kRewardTables, writeJson(jsonObject({{"result", true}, {"data", jsonArray({table})}})));
    gameData().playerRecord.vipleval = 33;
    // As a 32-bit mask, -1 has every bit set, which claims levels 1 to 32, that is rows 0 to 31.
    // Level 33 has no bit left and must count as unclaimed; a shift that wrapped round would read
    // the bit of level 1 instead.
    prepareReply(cmd::kVipRewardState, R"({"data": -1})");
    press("item_take_3");
    shown<ListView>()->scrollToRow(32);
    EXPECT_FALSE(inRow(31, "item_receive")->isEnabled());
    EXPECT_TRUE(inRow(32, "item_receive")->isEnabled());
}

} // namespace
