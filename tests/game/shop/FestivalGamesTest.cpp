// The list of the limited-time events, and the events that are played.

#include "LimitedTimeActivity/PlutusCat.h"
#include "rules/TimeUnits.h"
#include "tests/game/shop/Shopping.h"
#include "widgets/CustomPopTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class Festival : public test::Shopping {
protected:
    // Joins the five digit labels from "number5", the leftmost, down to "number1", so leading
    // zeros are kept: a win of 7 reads "00007".
    std::string counter() {
        std::string digits;
        for (int digit = 5; digit >= 1; --digit)
            digits += textOf("number" + std::to_string(digit));
        return digits;
    }
    void closeDetails() { tap("fanhui"); }
    void finishSmash() {
        wait(1.2);
        settle();
    }
};

using TourFestival = test::Tour<Festival>;
INSTANTIATE_TOUR(TourFestival);

TEST_P(TourFestival, EveryBannerLeadsToItsEvent) {
    tap("zhuye_xianshi");
    settleDown();
    shot("festival");
    // The menu button behind the list must not react while the list is open.
    tap("kuaijie_shangdian");
    EXPECT_FALSE(hub().isOpen(HubScreen::Shops));

    const std::map<int, HubScreen> screens = {
        {6, HubScreen::RechargeRewards}, {7, HubScreen::SpendingLeaders}, {8, HubScreen::FortuneCat},
        {10, HubScreen::EggSmashing},    {11, HubScreen::SummonEvent},    {13, HubScreen::Summon},
        {14, HubScreen::Summon},         {15, HubScreen::DailyRecharge},  {16, HubScreen::DailySpending}};
    // The loop indexes the open events by row and looks up their screens with at(), which throws
    // for an unknown id. Equal sizes keep the row index inside the list.
    ASSERT_EQ(gameData().openEventIds.size(), std::ssize(screens));
    for (int row = 0; row < std::ssize(screens); ++row) {
        const int id = gameData().openEventIds[row].asInt();
        tap(inRow(row, "bulletin_title1"));
        settleDown();
        EXPECT_TRUE(hub().isOpen(screens.at(id))) << id;
        // The banner has led away from the list, so it is opened again for the next row.
        open(&HubNavigation::openLimitedTimeActivityPanel);
    }
    // The result is not used. Asking for the last of the nine rows makes the list show its end for
    // the picture.
    inRow(8, "bulletin_title1");
    shot("festival-end");
    tap("closeBtn_callBack");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_F(Festival, AnUnknownEventHasNoBannerAndLeadsNowhere) {
    // Neither the id 9 nor the text "x" has a banner. The row still exists and can be tapped, but
    // the list must stay open.
    push(cmd::kOpenEvents, R"({"data": [9, "x"]})");
    open(&HubNavigation::openLimitedTimeActivityPanel);
    EXPECT_EQ(inRow(0, "bulletin_title1"), nullptr);
    tap(shown<ListView>()->rowAt(0));
    EXPECT_TRUE(hub().isOpen(HubScreen::Events));
}

TEST_P(TourFestival, TheSummonEventDrawsForFreeOnceAndThenForCrystals) {
    open(&HubNavigation::openCallActivityPanel);
    shot("summon-event");
    EXPECT_THAT(textOf("endActivityLab"), MatchesRegex("[0-6]d:..:..:.."));
    EXPECT_EQ(inRow(2, "rankLab1")->color(), (eng::Color{0, 90, 255}));
    EXPECT_NE(inRow(3, "rankLab1")->color(), (eng::Color{0, 90, 255}));
    tap("showActivityDec");
    wait(0.5);
    shot("summon-event-rules");
    dismiss();

    const int pets = hub().petCount();
    // Two quick taps must make a single draw, which the count of requests at the end confirms.
    tapTwice(named("freeBtn_callBack"));
    settleDown();
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails));
    EXPECT_EQ(gameData().getSelectItem(), hub().pets().back());
    shot("summon-event-drawn");
    closeDetails();
    EXPECT_THAT(textOf("zhaohuan_03_cd"), MatchesRegex("23:59:5."));
    // The free draw is used up and counting down, so this tap must send nothing.
    tap("freeBtn_callBack");

    // 60 crystals pay for exactly one draw, so the balance ends at 0 and the next tap is turned
    // away before a request is sent. The two requests are the free draw and this one.
    setCrystals(60);
    tap("diamond_callBack");
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(hub().petCount(), pets + 2);
    closeDetails();
    tap("diamond_callBack");
    waitForBox("tip_goShop");
    EXPECT_EQ(requests(cmd::kSummonEventDraw).size(), 2U);

    // A whole day makes the draw free again, and the label changes on the open screen without a
    // new reply.
    clock.advance(24 * 3600);
    wait(1);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), getConfigOfchinese("ts_mianfei"));
}

/// Every shape of window, for what code moves on a tall one.
using FestivalShapes = test::Tour<Festival>;
INSTANTIATE_TOUR(FestivalShapes);

TEST_P(FestivalShapes, TheFeaturedPetStandsOnItsCushion) {
    open(&HubNavigation::openCallActivityPanel);
    const auto* pet = named<eng::Sprite>("activityIcon");
    ASSERT_TRUE(pet->hasPicture());
    // A figure's feet are 24 points above the foot of its picture.
    const eng::Vec2 feet = pet->toWindow({pet->size().width / 2, 24});
    const eng::Rect cushion = named("cushion")->windowBounds();
    EXPECT_TRUE(cushion.contains(feet)) << feet.x << ", " << feet.y;
    EXPECT_NEAR(feet.x, cushion.middle().x, 0.5F);
}

TEST_F(Festival, AnUnknownFeaturedPetHasNoPictureAndAFullBagStopsBothDraws) {
    prepareReply(cmd::kSummonEventInfo, R"({"result": true, "data": {"gold": 1, "showPet": [9999], "rank": 5}})");
    open(&HubNavigation::openCallActivityPanel);
    EXPECT_FALSE(named<eng::Sprite>("activityIcon")->hasPicture());
    // A bag exactly as large as the number of pets has no room left. Both draws must be stopped by
    // the client, so no request may go out.
    gameData().packageSize = hub().petCount();
    for (const char* draw : {"freeBtn_callBack", "diamond_callBack"}) {
        tap(draw);
        waitForBox("beibaoman1");
        CustomPopTest::closeTip();
    }
    EXPECT_TRUE(requests(cmd::kSummonEventDraw).empty());
}

TEST_F(Festival, ADrawnPetWhoseRecordComesAfterTheReplyIsShownWhenItComes) {
    open(&HubNavigation::openCallActivityPanel);
    // The reply names a pet that the client has no record of yet. The details have to wait for
    // that record, and one for pet 777776 must not open them.
    prepareReply(cmd::kSummonEventDraw, R"({"result": true, "petId": 777777, "drawType": 0})");
    tap("diamond_callBack");
    settle();
    EXPECT_FALSE(hub().isOpen(HubScreen::PetDetails));
    push(cmd::kPetsChanged, R"({"change": [{"chaid": 777776, "tempid": 5}]})");
    EXPECT_FALSE(hub().isOpen(HubScreen::PetDetails));
    push(cmd::kPetsChanged, R"({"change": [{"chaid": 777777, "tempid": 5}]})");
    ASSERT_TRUE(hub().isOpen(HubScreen::PetDetails));
    EXPECT_EQ(gameData().getSelectItem()->chaid, 777777);
    closeDetails();
    // The wait ended when the pet was shown. A later change to the same pet is an ordinary update
    // and must not open its details a second time.
    push(cmd::kPetsChanged, R"({"change": [{"chaid": 777777, "tempid": 6}]})");
    EXPECT_FALSE(hub().isOpen(HubScreen::PetDetails));
}

TEST_F(Festival, TheFreeDrawCountsDownToNoughtForOneStepBeforeItIsFree) {
    // The gap is one hour and the last free draw is set to an hour ago plus two seconds, so the
    // next one is due two seconds from now.
    prepareReply(cmd::kSummonEventInfo, fmt::format(R"({{"result": true, "data": {{"gapTime": 1, "freeTime": {}}}}})",
                                                    CData::getCurTime() - kSecondsPerHour + 2));
    open(&HubNavigation::openCallActivityPanel);
    const auto counting = [this] {
        // Either value may be showing, since a second can turn over while the screen opens.
        const std::string text = textOf("zhaohuan_03_cd");
        return text == "00:00:02" || text == "00:00:01";
    };
    EXPECT_TRUE(counting());
    // Stopping at the first text that is neither of the two catches the zeros, which a longer wait
    // could pass over.
    stepUntil([&] { return !counting(); }, "the end of the count", 5);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), "00:00:00");
    wait(0.6);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), getConfigOfchinese("ts_mianfei"));
}

TEST_F(Festival, TheFeaturedPetIsDrawnSmallerOnlyWhereTheWindowIsNoTallerThanTheDesign) {
    for (const auto& [height, scale] : {std::pair{960, 0.6F}, {1060, 1.0F}}) {
        // The window's size is set before the game starts at home, so that the screens are laid
        // out for it.
        windowPixels = {640, static_cast<float>(height)};
        playAtHome();
        open(&HubNavigation::openCallActivityPanel);
        EXPECT_FLOAT_EQ(named("activityIcon")->scaleX(), scale) << height;
        // The sample rows go down with "ui_node", and by as much again on their own.
        EXPECT_FLOAT_EQ(hub().currentScreen()->find("rankLab1")->y(), 316 - screenOffset()) << height;
    }
}

TEST_F(Festival, NothingIsBoughtBeforeItsPriceHasArrived) {
    struct Case {
        void (HubNavigation::*opener)();
        int info;
        const char* button;
    };
    // A refusal, a reply cut short and one without data all leave the price unknown. Tapping must
    // then neither buy nor open a box, and the loading sign must have gone.
    for (const char* reply : {kRefusal, "{cut", R"({"result": true, "data": {}})"}) {
        for (const Case& c : {Case{&HubNavigation::openCallActivityPanel, cmd::kSummonEventInfo, "diamond_callBack"},
                              Case{&HubNavigation::openThrowingEggPanel, cmd::kEggInfo, "GoldenEgg"}}) {
            // The information is requested as the screen opens, so its reply has to be prepared
            // first.
            prepareReply(c.info, reply);
            open(c.opener);
            EXPECT_FALSE(isLoading());
            tap(c.button);
            finishSmash();
            EXPECT_EQ(boxText(), "") << c.button << reply;
        }
    }
    // The cat takes its price from any information that reads, and one without a price is the top level.
    const std::string topLevel = getConfigOfchinese("PlutusCatMaxLevel");
    for (const auto& [reply, box] :
         {std::pair<const char*, std::string>{"{cut", ""}, {kRefusal, topLevel}, {R"({"data": {}})", topLevel}}) {
        // Going through the list leaves the cat of the previous round, so that opening it again
        // asks for the information anew.
        open(&HubNavigation::openLimitedTimeActivityPanel);
        prepareReply(cmd::kFortuneCatInfo, reply);
        open(&HubNavigation::openPlutusCat);
        tap("onClickLucky");
        EXPECT_EQ(boxText(), box) << reply;
        CustomPopTest::closeTip();
    }
    // Six taps on the draw and the egg and three on the cat have cost nothing.
    EXPECT_EQ(balance(), kCrystalsAtStart);

    prepareReply(cmd::kSummonEventInfo, kRefusal);
    open(&HubNavigation::openCallActivityPanel);
    tap("freeBtn_callBack");
    settle();
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails)) << "the free draw needs no price";
}

TEST_P(TourFestival, TheCatGrantsFiveWishes) {
    open(&HubNavigation::openPlutusCat);
    tap("showActivityDec");
    wait(0.5);
    shot("fortune-cat-rules");
    dismiss();
    for (int wish = 1; wish <= 5; ++wish) {
        // The price is read before the tap because the reply brings that of the next wish. The win
        // is added afterwards from the counter, as it is not known in advance.
        const int expected = balance() - std::stoi(textOf("payGold"));
        tapTwice(named("onClickLucky"));
        settleDown();
        EXPECT_EQ(balance(), expected + std::stoi(counter()));
        EXPECT_EQ(textOf("curGold"), std::to_string(balance()));
        if (wish == 3)
            shot("fortune-cat");
    }
    // A sixth wish is refused by the client itself, so the requests stay at five, which also shows
    // that the double taps counted once.
    tap("onClickLucky");
    waitForBox("PlutusCatMaxLevel");
    EXPECT_EQ(requests(cmd::kFortuneCatPlay).size(), 5U);
}

TEST_F(Festival, TheCatsCounterEndsOnTheAmountWon) {
    open(&HubNavigation::openPlutusCat);
    // The counter has five digits: a negative win shows as zeros, and 2147483647 keeps its last
    // five, 83647.
    const std::pair<int, const char*> wins[] = {
        {7, "00007"}, {0, "00000"}, {-100, "00000"}, {12345, "12345"}, {2147483647, "83647"}};
    for (const auto& [won, digits] : wins) {
        prepareReply(cmd::kFortuneCatPlay,
                     fmt::format(R"({{"result": true, "data": {{"neddGold": 20, "getGold": {}}}}})", won));
        tap("onClickLucky");
        settleDown();
        EXPECT_EQ(counter(), digits);
    }
    // A successful reply without data shows its message, and the counter goes back to zeros
    // instead of keeping the last win.
    prepareReply(cmd::kFortuneCatPlay, R"({"result": true, "message": "server_fault"})");
    tap("onClickLucky");
    waitForBox("server_fault");
    dismiss();
    EXPECT_EQ(counter(), "00000");
    // One crystal less than the price of 20 stops the play before it is sent.
    setCrystals(19);
    tap("onClickLucky");
    waitForBox("shuijing");
    CustomPopTest::closeTip();

    // A play whose reply brings no price was the last.
    prepareReply(cmd::kFortuneCatPlay, R"({"result": true, "data": {"getGold": 5}})");
    setCrystals(kCrystalsAtStart);
    tap("onClickLucky");
    settleDown();
    EXPECT_EQ(textOf("payGold"), "0");
    tap("onClickLucky");
    waitForBox("PlutusCatMaxLevel");
    // Five wins, the reply with the message and the last play make seven. The tap with 19 crystals
    // and the one at the top level send nothing.
    EXPECT_EQ(requests(cmd::kFortuneCatPlay).size(), 7U);
}

TEST_F(Festival, TheCatsCounterRollsByTenthsAndStopsOneStepAfterTheWin) {
    open(&HubNavigation::openPlutusCat);
    const auto* cat = shown<PlutusCatLayer>();
    // The steps that the roll takes, the last of which only stops it when the win is a multiple of the step.
    const std::pair<int, int> wins[] = {{100, 11}, {95, 11}, {7, 8}, {12345, 11}};
    for (const auto& [won, steps] : wins) {
        prepareReply(cmd::kFortuneCatPlay,
                     fmt::format(R"({{"result": true, "data": {{"neddGold": 20, "getGold": {}}}}})", won));
        tap("onClickLucky");
        stepUntil([&] { return cat->isRolling(); });
        // The count starts at one for the step in which the rolling was first seen.
        int taken = 1;
        for (; cat->isRolling(); ++taken)
            step();
        EXPECT_EQ(taken, steps) << won;
        EXPECT_EQ(std::stoi(counter()), won);
    }
}

TEST_F(Festival, TheEndCountdownStopsAtNoughtAndOneThatIsOverStaysBlank) {
    const auto openEndingIn = [this](int seconds) {
        prepareReply(cmd::kFortuneCatInfo,
                     fmt::format(R"({{"data": {{"neddGold": 20, "endTime": {}}}}})", CData::getCurTime() + seconds));
        open(&HubNavigation::openPlutusCat);
    };
    // The end is already reached when the screen opens, so the label must stay empty instead of
    // showing zeros.
    openEndingIn(0);
    wait(2);
    EXPECT_EQ(textOf("countdown"), "");
    tap("menuitemReturn");
    openEndingIn(3);
    EXPECT_THAT(textOf("countdown"), MatchesRegex("0d:00:00:0[12]"));
    // This runs past the end, where the text must rest at zero and not go negative or blank.
    wait(4);
    EXPECT_EQ(textOf("countdown"), "0d:00:00:00");
}

TEST_P(TourFestival, AnEggTakesAHammerOrCrystals) {
    open(&HubNavigation::openThrowingEggPanel);
    shot("eggs");
    // Pictures that nothing holds are dropped before the smash, so the egg's later pictures must
    // be held or loaded again when they are needed.
    eng::pictures().dropUnused();
    EXPECT_EQ(textOf("ThrowingEggsW_4"), "X 3");
    // The double tap must use up one hammer, from 3 to 2, and no crystals.
    tapTwice(named("PratiaEgg"));
    wait(0.4);
    shot("eggs-hit");
    finishSmash();
    EXPECT_THAT(boxText(), HasSubstr("+"));
    wait(0.5);
    shot("eggs-prize");
    dismiss();
    EXPECT_EQ(textOf("ThrowingEggsW_4"), "X 2");
    EXPECT_EQ(balance(), kCrystalsAtStart);

    tap("GoldenEgg");
    EXPECT_THAT(boxText(), HasSubstr("100 crystals"));
    wait(0.5);
    shot("eggs-hammer");
    confirm();
    wait(0.9);
    shot("eggs-open");
    finishSmash();
    // The prize is drawn by chance and may itself be 150 crystals, which would leave the player 50
    // up. The box tells which case it was, so it is read before it is closed.
    EXPECT_EQ(balance(), kCrystalsAtStart - 100 + (sees("Crystals +150") ? 150 : 0));
    dismiss();
    // One crystal short of the price of 100.
    setCrystals(99);
    tap("GoldenEgg");
    waitForBox("shuijing");
    wait(0.5);
    shot("too-few-crystals");
}

TEST_F(Festival, APurchaseBelongsToOneSmash) {
    open(&HubNavigation::openThrowingEggPanel);
    // The second egg is tapped while the first is still being smashed. Buying the golden one must
    // mark its own request alone: "isBuy" is true for type 1 and false for the other, whichever is
    // sent first.
    tap("PratiaEgg");
    tap("GoldenEgg");
    confirm();
    finishSmash();
    const std::vector<JsonView> smashes = requests(cmd::kSmashEgg);
    ASSERT_EQ(smashes.size(), 2U);
    for (const JsonView& smash : smashes)
        EXPECT_EQ(smash["isBuy"].asBool(), smash["eggType"].asInt() == 1);
}

} // namespace
