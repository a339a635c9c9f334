// The limited-time events that reward spending and buying crystals.

#include "server/game/World.h"
#include "tests/game/shop/Shopping.h"

namespace {

class FestivalRewards : public test::Shopping {
protected:
    // Rows of the cumulative recharge panel and of the spending rank carry this button, while rows
    // of the two daily screens carry the other, so claimable() has to be told which one to read.
    static constexpr const char* kTierButton = "lingjiang_lingqu";
    static constexpr const char* kTargetButton = "item_receive";

    /// One letter a row: 'x' where it can be claimed.
    std::string claimable(int rows, const char* button) {
        // Each look scrolls the list to its row, so the list is left at the last row asked for. A
        // row that lacks the button would give null here, so callers pass no more rows than the
        // list fills.
        std::string marks;
        for (int row = 0; row < rows; ++row)
            marks += inRow<eng::Button>(row, button)->isEnabled() ? 'x' : '-';
        return marks;
    }
};

using TourFestivalRewards = test::Tour<FestivalRewards>;
INSTANTIATE_TOUR(TourFestivalRewards);

TEST_P(TourFestivalRewards, EachRechargeTierPaysOnce) {
    const int coins = gameData().coin;
    open(&HubNavigation::openCumulativeRechargePanel);
    EXPECT_EQ(textOf("rechargeDiamonds"), "360");
    // The prepared reply succeeds but names index 5 rather than the tapped tier. The marks stay
    // "xx---", so success alone does not close the row that was tapped.
    prepareReply(cmd::kClaimCumulativeRecharge, R"({"result": true, "index": 5})");
    tap(inRow(0, kTierButton));
    settle();
    EXPECT_EQ(claimable(5, kTierButton), "xx---");

    // Two taps in one tick may pay only once, hence exactly 5000 more coins below.
    tapTwice(inRow(0, kTierButton));
    waitForBox("starReward");
    dismiss();
    wait(0.5);
    shot("recharge-rewards");
    EXPECT_EQ(gameData().coin, coins + 5000);
    EXPECT_EQ(claimable(5, kTierButton), "-x---");
    // A tier's condition stands on its button, and a claimed tier differs from one out of reach by nothing else.
    const eng::Node* button = inRow(0, kTierButton);
    const eng::Label* condition = inRow<eng::Label>(0, "label_lq");
    EXPECT_EQ(condition->text(), "60 Crystals");
    EXPECT_EQ(condition->parent(), button);
    EXPECT_EQ(condition->position(), eng::Vec2(button->width() / 2, button->height() / 2 + 50));
    EXPECT_EQ(countPictures("dagou.png"), 0);

    // A purchase credited at the server opens the third tier on the next visit, while the first
    // stays claimed.
    server().creditPurchase(gameData().getCharactorId(), 3);
    open(&HubNavigation::openCumulativeRechargePanel);
    EXPECT_EQ(claimable(5, kTierButton), "-xx--");
}

TEST_P(TourFestivalRewards, TheSpendingRankPaysOnceAtTheWeekend) {
    // Always goes forward into the following week. From a Wednesday, goToDay(4) advances 7 + 4 - 2
    // = 9 days, to Friday of the next week; goToDay(5) from there advances 7 + 5 - 4 = 8 days, to
    // the Saturday of the week after.
    const auto goToDay = [this](int daysAfterMonday) {
        int days = 0;
        editPlayer(
            [&](server::Player& me) { days = me.world.firstDayOfWeek() + 7 + daysAfterMonday - me.world.today(); });
        clock.advance(days * kSecondsPerDay);
        // The spending comes after the clock has moved, so that it falls on the day under test and
        // not on the day left behind.
        editPlayer([](server::Player& me) { me.spendCrystals(2300); });
        open(&HubNavigation::openCostRankingRewardPanel);
    };
    goToDay(4);
    EXPECT_EQ(claimable(4, kTierButton), "----");
    // The balance is set to just what goToDay() spends next, which leaves 0; the 300 found at the
    // end is then the prize alone.
    setCrystals(2300);
    goToDay(5);
    shot("spending-rank-rewards");
    EXPECT_EQ(claimable(4, kTierButton), "-x--");
    EXPECT_EQ(rowText(0, "label_lq"), "Rank 1 prize");
    EXPECT_EQ(rowText(1, "label_lq"), "Rank 2-3 prize");
    tap(inRow(1, kTierButton));
    waitForBox("starReward");
    dismiss();
    EXPECT_EQ(balance(), 300);
    EXPECT_EQ(claimable(4, kTierButton), "----");
}

TEST_F(FestivalRewards, RanksAreSortedAndAFourthRewardIsNotDrawn) {
    // Rank 2-9 is listed ahead of rank 1, and only rank 1 has rewards, four of them. Finding item3
    // in row 0 shows that rank 1 was moved up, and three icons in all show that the fourth reward
    // was left out.
    prepareReply(cmd::kCostRankRewardInfo, R"({"result": true, "data": {"reward": [
        {"minRank": 2, "maxRank": 9}, {"minRank": 1, "maxRank": 1, "tili": 1, "money": 2, "gold": 3, "point": 4}]}})");
    open(&HubNavigation::openCostRankingRewardPanel);
    EXPECT_NE(inRow(0, "item3"), nullptr);
    EXPECT_EQ(all<heroItem>().size(), 3U);
    EXPECT_EQ(countPictures("icon_youqing.png"), 0);
    EXPECT_EQ(claimable(2, kTierButton), "--");
}

TEST_P(TourFestivalRewards, AClaimReplyThatReadsMarksADailyTargetWhateverItSays) {
    struct Case {
        void (HubNavigation::*opener)();
        int claimCommand, coins;
        const char* name;
    };
    for (const Case& c :
         {Case{&HubNavigation::openEveryDayPay, cmd::kClaimDailyPay, 2000, "daily-spending"},
          Case{&HubNavigation::openEveryDayRecharge, cmd::kClaimDailyRecharge, 3000, "daily-recharge"}}) {
        // Read anew for each case, since the first case has already added its own 2000 coins.
        const int coins = gameData().coin;
        // Only text that does not parse leaves the target claimable. An empty array and a refusal
        // both mark it as claimed on the screen, though the server has paid nothing, which is why
        // each round opens the screen again.
        for (const auto& [reply, marks] : {std::pair{"not JSON", "xx---"}, {"[]", "-x---"}, {kRefusal, "-x---"}}) {
            open(c.opener);
            prepareReply(c.claimCommand, reply);
            tap(inRow(0, kTargetButton));
            settle();
            EXPECT_EQ(claimable(5, kTargetButton), marks) << reply;
        }

        // The server has the last word when the screen opens again.
        open(c.opener);
        EXPECT_EQ(claimable(5, kTargetButton), "xx---");
        tapTwice(inRow(0, kTargetButton));
        settleDown();
        shot(c.name);
        EXPECT_EQ(gameData().coin, coins + c.coins);
        // Filling the rows again must keep the claimed mark, so it cannot live in the button
        // alone.
        shown<ListView>()->reload();
        EXPECT_EQ(claimable(5, kTargetButton), "-x---");
        EXPECT_EQ(countPictures("dagou.png"), 0);
        open(c.opener);
        EXPECT_EQ(claimable(5, kTargetButton), "-x---");
        tap("click_close");
        EXPECT_TRUE(hub().isOpen(HubScreen::Events));
    }
}

TEST_F(FestivalRewards, ADailyTargetShowsThreeRewardsAndEmptyFramesForOddOnes) {
    // The first target has four rewards and the second has one, so four frames in all means that
    // three were drawn for the first. With 5 paid, the target of 5 can be claimed, as reaching it
    // exactly is enough, and the target of 6 shows "5/6" and stays shut.
    prepareReply(cmd::kDailyPayInfo, R"({"dayPay": 5, "data": [
        {"targetPoint": 5, "data": [[0, 1, 1], [9, 1, 1], [7, 2, 30], [3, 10, 1]]},
        {"targetPoint": 6, "data": [[5, 9999, 1]]}]})");
    open(&HubNavigation::openEveryDayPay);
    EXPECT_EQ(all<heroItem>().size(), 4U);
    EXPECT_EQ(countPictures("ticket_02.png"), 1);
    EXPECT_EQ(countPictures("icon_youqing.png"), 0);
    EXPECT_EQ(rowText(1, "count"), "5/6");
    EXPECT_EQ(claimable(2, kTargetButton), "x-");
}

} // namespace
