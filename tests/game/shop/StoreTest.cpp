// What is bought through the host's store.

#include "HostInterface.h"
#include "rules/Products.h"
#include "tests/game/shop/Shopping.h"
#include "widgets/CustomPopTest.h"

namespace {

using ::testing::HasSubstr;

class Store : public test::Shopping {
protected:
    // First gives the host time to answer the purchase, then lets the traffic that the answer sets
    // off come to rest.
    void waitForStore() {
        wait(4);
        settle();
    }
    // The product ids in the order in which the host was asked, with repeats kept, so comparing
    // with a list checks both the number of purchases and their order.
    std::vector<int> productsAsked() {
        std::vector<int> ids;
        for (const JsonView& call : hostCalls(HostCall::Purchase))
            ids.push_back(call["id"].asInt());
        return ids;
    }
};

using TourStore = test::Tour<Store>;
INSTANTIATE_TOUR(TourStore);

TEST_P(TourStore, TheFirstPackageCountsDoubleAndADoubleTapBuysOnce) {
    tap("zhuye_shouchong");
    tap("shop");
    settleDown();
    shot("crystal-shop");
    EXPECT_EQ(textOf("vipNum"), "360/700");
    EXPECT_EQ(rowText(0, "label_shuijing01"), "5.00");
    EXPECT_EQ(inRow(0, "goumai_01")->tag(), 10);

    // The point is kept instead of the button, since the second tap has to land on the same spot
    // whatever covers it once the purchase has begun.
    const eng::Vec2 buy = middleOf(inRow(3, "goumai_01"));
    tapAt(buy);
    wait(0.4);
    shot("crystal-shop-purchase");
    EXPECT_TRUE(sees("No money was taken."));
    tapAt(buy);
    waitForStore();
    EXPECT_EQ(productsAsked(), std::vector{3});
    // The first package gives its 680 crystals twice, 3000 + 1360 = 4360, but counts once towards
    // the VIP level: 360 + 680 = 1040, which is past 700 and so makes VIP 3.
    EXPECT_EQ(balance(), kCrystalsAtStart + 2 * 680);
    EXPECT_TRUE(sees("VIP3"));
    EXPECT_EQ(textOf("vipNum"), "1040/1500");
    EXPECT_EQ(countPictures("shop_double.png"), 0);
    EXPECT_FALSE(isLoading());

    tap("click_vip");
    tap("fanhui");
    settleDown();
    // The list came once. Neither the purchase nor the way to the VIP screen and back asks for it
    // again.
    EXPECT_EQ(requests(cmd::kCrystalShop).size(), 1U);
    EXPECT_EQ(rowText(6, "label_jiage01"), "6480");
    shot("crystal-shop-end");
}

TEST_P(TourStore, ABonusCountsDownOnEveryRowAndStopsAtZero) {
    gameData().playerRecord.rebateRecharge = 20;
    // Five seconds are enough to see the countdown run and end within the test. Opening the screen
    // uses up some of them, so the pattern below accepts 3, 4 or 5.
    gameData().playerRecord.rebateTime = CData::getCurTime() + 5;
    gameData().playerRecord.vipMonthDay = 12;
    open(&HubNavigation::openShuijinshop);
    shot("crystal-shop-bonus");
    EXPECT_EQ(rowText(0, "bonus"), "+20%");
    EXPECT_THAT(rowText(0, "label_special"), ::testing::MatchesRegex("00:00:0[345]"));
    // Rows that are filled again make a new countdown in place of the old one.
    shown<ListView>()->reload();
    wait(1);
    const auto countdowns = nodes([](const eng::Node& node) { return node.name() == "label_special"; });
    // There is one picture for each countdown, so an old label left beside its replacement would
    // make the labels outnumber the pictures.
    EXPECT_EQ(std::ssize(countdowns), countPictures("zhaohuan_shengyu.png"));
    // With the second waited above this goes past the end, where the countdown must rest at zero
    // and not run below it.
    wait(5);
    for (const int row : {0, 6})
        EXPECT_EQ(rowText(row, "label_special"), "00:00:00");
}

TEST_P(TourStore, TheMonthlyCardPaysOnceADay) {
    open(&HubNavigation::openVIPMonth);
    shot("month-card-offer");
    EXPECT_EQ(textOf("count"), "--");
    tapTwice(named("buyVIPMonth"));
    waitForStore();
    EXPECT_EQ(productsAsked(), std::vector{7});

    tap("fanhui");
    tap("zhuye_yueka");
    settleDown();
    shot("month-card");
    // A refused claim must use up neither the day nor the button: the count stays at 30 and the
    // next tap still pays.
    prepareReply(cmd::kClaimMonthCard, kRefusal);
    tap("reward");
    waitForBox("server_fault");
    dismiss();
    EXPECT_EQ(textOf("count"), "30");

    tapTwice(named("reward"));
    // The card itself brought 300 crystals and the day's claim 30. A second payment from the
    // double tap would show here as 3360.
    EXPECT_EQ(balance(), kCrystalsAtStart + 300 + 30);
    EXPECT_THAT(boxText(), HasSubstr("+30"));
    EXPECT_EQ(textOf("count"), "29");
    EXPECT_FALSE(isEnabled("reward"));
}

TEST_P(TourStore, TheOfferIsSoldOnce) {
    open(&HubNavigation::openShuijinshop);
    tap("click_superBuy");
    shot("special-offer");
    tap("click_buy");
    waitForStore();
    // The offer's button can still be tapped after the sale, so the host is asked a second time.
    // That purchase fails, and the crystals are credited once.
    tap("click_buy");
    waitForBox("returns_transaction_fails");
    EXPECT_FALSE(isLoading());
    dismiss();
    EXPECT_EQ(productsAsked(), (std::vector{11, 11}));
    EXPECT_EQ(balance(), kCrystalsAtStart + 300);
    waitForStore();
    tap("click_close");
    open(&HubNavigation::openShuijinshop);
    EXPECT_EQ(named("click_superBuy"), nullptr);
}

TEST_F(Store, NoPurchaseStartsWhileAnotherWaitsForTheStoreUnlessThePlayerStopsWaiting) {
    // The host stays silent, so the first purchase remains open for as long as the test needs it.
    hostAnswers = false;
    open(&HubNavigation::openVIPMonth);
    tapTwice(named("buyVIPMonth"));
    // The waiting purchase is remembered across screens: another product, asked for in another
    // shop, meets the same question.
    open(&HubNavigation::openShuijinshop);
    const eng::Vec2 buy = middleOf(inRow(3, "goumai_01"));
    tapAt(buy);
    waitForBox("purchaseWaits");
    EXPECT_FALSE(isLoading());
    // Choosing to wait on sends nothing and settles nothing, so the next tap brings the question
    // again.
    tapCaption("purchaseKeepWaiting");
    tapAt(buy);
    waitForBox("purchaseWaits");
    EXPECT_EQ(productsAsked(), std::vector{kMonthCardProduct});

    // A store that never answers the card leaves the player a way on.
    tapCaption("purchaseStopWaiting");
    tapAt(buy);
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(productsAsked(), (std::vector{kMonthCardProduct, 3}));

    // The failure is delivered by hand. It ends the wait, so the same product can be asked for
    // once more without a question in between.
    hostCallback(HostCall::Purchase, R"([{"result": "0"}])");
    waitForBox("returns_transaction_fails");
    dismiss();
    EXPECT_FALSE(isLoading());
    tapAt(buy);
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(productsAsked(), (std::vector{kMonthCardProduct, 3, 3}));
}

TEST_F(Store, TheVipBlockSuitsAnyLevel) {
    struct Case {
        int level, paid;
        const char* says;
        float bar;
    };
    // The bar is the amount paid over what the next level needs: 350 of 700 gives 0.5, and so does
    // 30 of 60. At the top level, and at a level as odd as 77, there is nothing left to reach and
    // the bar is full.
    for (const Case& c : {Case{0, 30, "Any purchase", 0.5F}, Case{2, 350, "350 more crystals to VIP 3", 0.5F},
                          Case{10, 9'000'000, "made you VIP 10", 1}, Case{77, 0, "VIP 77", 1}}) {
        gameData().playerRecord.vipleval = c.level;
        gameData().setVipInfo(jsonObject({{"gold", c.paid}}));
        open(&HubNavigation::openShuijinshop);
        EXPECT_THAT(textOf("vipDec"), HasSubstr(c.says));
        EXPECT_FLOAT_EQ(named("vipBar")->scaleX(), c.bar) << c.level;
    }
}

TEST_F(Store, TheCardStateIsTakenFromAnyReplyThatParses) {
    server().creditPurchase(gameData().getCharactorId(), kMonthCardProduct);
    // The reply says that it failed, yet its count and its claim flag are used all the same.
    prepareReply(cmd::kMonthCardInfo, R"({"result": false, "canRewardCount": 5, "rewardTime": true})");
    open(&HubNavigation::openVIPMonth);
    EXPECT_EQ(textOf("count"), "5");
    EXPECT_TRUE(isEnabled("reward"));

    // A refusal parses but tells of no card, so the screen offers one for sale, although the
    // server has one on record.
    prepareReply(cmd::kMonthCardInfo, kRefusal);
    open(&HubNavigation::openVIPMonth);
    EXPECT_EQ(CustomPopTest::openBox(), nullptr);
    EXPECT_NE(named("buyVIPMonth"), nullptr);
    EXPECT_EQ(named("reward"), nullptr);
    EXPECT_EQ(textOf("count"), "--");

    // With a reply that does not parse nothing is known about the card, so the screen does not
    // even offer one.
    prepareReply(cmd::kMonthCardInfo, "{");
    open(&HubNavigation::openVIPMonth);
    EXPECT_EQ(textOf("count"), "--");
    EXPECT_EQ(named("buyVIPMonth"), nullptr);
}

TEST_F(Store, ARefusedListIsAskedForAgainAndAnUnknownPackageHasNoPicture) {
    prepareReply(cmd::kCrystalShop, kRefusal);
    open(&HubNavigation::openShuijinshop);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(named("goumai_01"), nullptr);

    // The entries that are not objects still take up their places. The eighth entry is found in
    // row 8, counted from 0, because one row stands ahead of the list's own.
    prepareReply(cmd::kCrystalShop, R"({"result": true, "data": [1, {}, [], null, "", {}, {}, {"coin": 9}]})");
    open(&HubNavigation::openShuijinshop);
    EXPECT_EQ(rowText(8, "label_jiage01"), "9");
    EXPECT_TRUE(inRow(8, "shangpin_01")->children().empty());
}

} // namespace
