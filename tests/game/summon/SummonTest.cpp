/*
 * Plays the summon screens by touch against a test server and checks prices, countdowns, reveals
 * and results. The fixture's helpers build on each other: a test opens the screen, starts a draw
 * or has chosen pets drawn, then steps the game until the effect and the result screen have come.
 * Two copies of the state matter: editPlayer changes the server's player, gameData() is what the
 * client shows, and a change made directly to the latter is followed by a reopening of the screen
 * where the screen has to show it. The tours at the end take pictures along the same paths.
 */
#include "CData.h"
#include "HostInterface.h"
#include "server/game/Player.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/Tour.h"
#include "tests/support/TutorialFollower.h"
#include "widgets/heroItem.h"
#include "zhaohuan/ZhaohuanMain.h"
#include "zhaohuan/newPetEffect.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// Both uses subtract one second, so the balls are looked at 3.6 seconds after the effect screen
// has opened, while they are still on show.
constexpr double kEffectSeconds = 4.6;

class Summoning : public test::ScreenTest {
protected:
    // The 50 extra slots leave room for the pets that the draws add, so that a full bag does not
    // get in the way. They are given before the summon screen is opened.
    void openSummon() {
        playAtHome();
        editPlayer([](server::Player& player) { player.extraBagSlots += 50; });
        reopen();
    }
    // Goes through another hub screen first, so that the summon screen is built anew. Tests that
    // alter gameData() call this to have the altered values shown.
    void reopen() {
        hub().openzhuangtaiLoad();
        hub().openZhaoHuan();
        settle();
    }
    void waitForScreen(HubScreen screen) {
        stepUntil([screen] { return hub().isOpen(screen); }, "a summon screen");
    }
    /// Has the free draw yield new pets of these templates; 0 stands for a pet that the hub does not hold.
    void drawThese(const std::vector<int>& templates) {
        // The pets are created on the server's side first, because the prepared reply below can
        // only name them by the ids that addPet hands out.
        std::vector<int> ids;
        editPlayer([&](server::Player& player) {
            for (const int templateId : templates)
                ids.push_back(templateId != 0 ? player.addPet(templateId).id : 987654);
        });
        // This reply takes the place of the server's own draw, so the templates are the test's
        // choice and not chance. It has to be in place before the tap that sends the request.
        prepareReply(cmd::kDraw, writeJson(jsonObject({{"result", true}, {"drawtype", 2}, {"data", jsonArray(ids)}})));
        tap("zhaohuan_01_ts");
        tapCaption("btn_ok");
        waitForScreen(HubScreen::SummonEffect);
    }
    /// Returns the names of the pets that were announced.
    std::vector<std::string> watchResult() {
        // Works for draws with and without announcements, as it begins only once the result screen
        // is open.
        waitForScreen(HubScreen::SummonResult);
        std::vector<std::string> announced;
        // The pauses give the first announcement 0.6 seconds to appear and each later one 0.8
        // seconds. If none is up by then the list counts as complete, so a longer gap between two
        // announcements would cut it short.
        for (wait(0.6); shown<newPetEffect>(); wait(0.8)) {
            announced.push_back(textOf("mname"));
            // Steps until the announcement has left by itself. Without this the next pass would
            // read the same name again.
            stepUntil([this] { return !shown<newPetEffect>(); });
        }
        return announced;
    }
    void openExchange() {
        playAtHome();
        // The request is sent and settled before the screen opens. The test of the time left
        // pushes its own kMiracleList instead and so opens the screen without this helper.
        zhaohuanManager::send_407();
        settle();
        hub().openZhaohuanqiji();
        wait(0.5);
    }
};

TEST_F(Summoning, TheFreeDrawComesBackAfterADayAndLabelAndPriceAgree) {
    openSummon();
    // Both draws of this test are free, so the same number is expected in the saved character at
    // the end.
    const int crystals = gameData().crystalNum;
    EXPECT_EQ(textOf("zhaohuan_03_cd"), getConfigOfchinese("ts_mianfei"));
    tapAt({190, 230});
    watchResult();
    tap("fanhui");
    waitForScreen(HubScreen::Summon);
    // A whole day has just begun to run down. Leaving the seconds open allows for the time that
    // the reveal and the way back have taken.
    EXPECT_THAT(textOf("zhaohuan_03_cd"), testing::StartsWith("23:59:"));
    EXPECT_EQ(textOf("singlePrice"), "50");
    // Coming back from the result shows the summon screen a second time, yet the terms were asked
    // for just once.
    EXPECT_EQ(requests(cmd::kDrawInfo).size(), 1U);

    // Goes 100 seconds past the end of the waiting time; the second that follows lets the label's
    // own timer notice it.
    clock.advance(kFreeDrawSeconds + 100);
    wait(1);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), getConfigOfchinese("ts_mianfei"));
    tapAt({190, 230});
    waitForScreen(HubScreen::SummonEffect);
    EXPECT_EQ(savedCharacter().crystals, crystals);
}

TEST_F(Summoning, TheFreeTextComesOneRunAfterTheCountdownsLastSecond) {
    openSummon();
    CData& data = gameData();
    // Makes the player's record count as received now, so that no time has passed since
    // playerRecord.time.
    data.playerInfoTime = CData::getCurTime();
    // Leaves two whole seconds on the countdown. With a record time of 1000.7 the free draw is due
    // at 1000 + 2 = 1002; without the truncation the fraction would shift the moment at which the
    // zeros appear.
    data.playerRecord.drawtime = std::trunc(data.playerRecord.time) - kFreeDrawSeconds + 2;
    reopen();
    stepUntil([this] { return textOf("zhaohuan_03_cd") == "00:00:00"; }, "the countdown's last second", 4);
    // The zeros must still stand after 0.4 seconds and be gone after 0.6, so the free text belongs
    // to the label's next run and not to the one that reaches zero. Another refresh interval would
    // move this window.
    wait(0.4);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), "00:00:00");
    wait(0.2);
    EXPECT_EQ(textOf("zhaohuan_03_cd"), getConfigOfchinese("ts_mianfei"));
}

class TallSummoning : public Summoning {
protected:
    // Set in the constructor, as that runs before SetUp and the test body and the window's shape
    // has to be known by then.
    TallSummoning() { windowPixels = {720, 1280}; }
};

TEST_F(TallSummoning, OnlyTheVeilOfTheAnimationMovesDown) {
    openSummon();
    drawThese({1});
    // Guards the next check: in a window without an offset the background would stand at its
    // layout's height whether or not it had been moved.
    ASSERT_GT(screenOffset(), 0);
    EXPECT_EQ(named("bg")->y(), 580) << "where the layout has it";
}

TEST_F(Summoning, ATenDrawCostsWhatTheButtonSays) {
    openSummon();
    const int crystals = gameData().crystalNum;
    // Taken from the button's own text, so the test ties the amount charged to the amount shown
    // and holds for whatever price is in force.
    const int price = std::stoi(textOf("tenPrice"));
    const int pets = hub().petCount();
    tap("tenDraw");
    tapCaption("btn_ok");
    watchResult();
    EXPECT_EQ(gameData().crystalNum, crystals - price);
    EXPECT_EQ(hub().petCount(), pets + kTenDraw);
    EXPECT_EQ(all<heroItem>().size(), 10U);

    tap("share");
    EXPECT_EQ(hostCalls(HostCall::Share).size(), 1U);
    // Remembered before the tap, since the tap leaves the result screen and its cells behind.
    const int last = all<heroItem>().back()->pet()->chaid;
    tap(all<heroItem>().back());
    EXPECT_TRUE(hub().isOpen(HubScreen::PetDetails));
    EXPECT_EQ(gameData().getSelectItem()->chaid, last);
}

TEST_F(Summoning, PointsDrawAgainWithoutAQuestionWhileTheyLast) {
    openSummon();
    // One draw takes 200 points: 2300 - 200 = 2100 are left, which pay for 10 more, as the label
    // says. The ten that follow use up 2000 of these, and the 100 that remain pay for nothing.
    editPlayer([](server::Player& player) { player.points = 2300; });
    tap("zhaohuan_01_pt");
    tapCaption("pt_zhaohuan_one");
    watchResult();
    EXPECT_EQ(textOf("label_01"), doChinese("ptzhaohuan1", 2100, 10));
    tap("againTen");
    waitForScreen(HubScreen::SummonEffect);
    watchResult();
    tap("againOnce");
    settle();
    // The single draw and the ten made these two requests. The tap on againOnce added none,
    // because the points had run out.
    EXPECT_EQ(requests(cmd::kDraw).size(), 2U);

    reopen();
    EXPECT_EQ(named("point")->color(), eng::Color(255, 0, 0));
    // A node of this name may exist elsewhere, so its mere presence is no failure; it must not lie
    // within the summon screen.
    EXPECT_FALSE(named("cishu_01") && hub().screen(HubScreen::Summon)->encloses(named("cishu_01")));
}

TEST_F(Summoning, AFriendshipPriceOfNothingCountsNoDraws) {
    openSummon();
    // The label's count is points divided by price, so a price of zero needs an answer of its own:
    // 0 draws.
    gameData().reducePoints = 0;
    zhaohuanManager::onOneZhaohuanClick();
    watchResult();
    EXPECT_EQ(textOf("label_01"), doChinese("ptzhaohuan1", gameData().point, 0));
}

TEST_F(Summoning, BallsShowTheRanksAndOnlyNewRarePetsAreAnnounced) {
    openSummon();
    // Ten pets for ten balls: the counts below add up to 1 + 2 + 1 + 6. The five of template 13
    // share one picture and so are among the six of texiao_tong.png; the 0 checks that an id
    // without a pet still gets a ball.
    drawThese({41, 52, 57, 44, 0, 13, 13, 13, 13, 13});
    wait(kEffectSeconds - 1);
    EXPECT_EQ(countPictures("texiao_yin.png"), 1);
    EXPECT_EQ(countPictures("texiao_jin.png"), 2);
    EXPECT_EQ(countPictures("texiao_hong.png"), 1);
    EXPECT_EQ(countPictures("texiao_tong.png"), 6);
    // ElementsAre also fixes the order and the number: two of the ten are announced, and the
    // repeated template 13 is not.
    EXPECT_THAT(watchResult(), testing::ElementsAre("Fernling", "Gloamdrake"));
}

TEST_F(Summoning, ARevealEndsWithItsScreen) {
    openSummon();
    drawThese({41});
    wait(kEffectSeconds - 1);
    // A draw of one pet has a single ball, so the second must not be there.
    EXPECT_EQ(named("ball02"), nullptr);
    waitFor<newPetEffect>();
    hub().openzhuangtaiLoad();
    EXPECT_EQ(shown<newPetEffect>(), nullptr);
    // Lets timers that the removed reveal may have started come due, so that one still reaching
    // for it would show up here.
    wait(5);
}

TEST_F(Summoning, ARevealTakesTouchesOnlyWhenItsLayoutSaysSo) {
    // The hidden bottom menu's pets button lies under the tap.
    constexpr eng::Vec2 kHiddenButton{67, 56};
    openSummon();
    drawThese({41});
    // Switches off by hand what the layout switches on, so the tap falls through to the menu
    // button below and leads away from the result screen.
    waitFor<newPetEffectLayer>()->setTouchEnabled(false);
    tapAt(kHiddenButton);
    EXPECT_FALSE(hub().isOpen(HubScreen::SummonResult)) << "a reveal whose layout leaves touch off is tapped through";

    openSummon();
    drawThese({57});
    waitFor<newPetEffect>();
    tapAt(kHiddenButton);
    EXPECT_TRUE(hub().isOpen(HubScreen::SummonResult)) << "the layout turns touch on, and a tap ends the reveal";
    EXPECT_EQ(shown<newPetEffect>(), nullptr);
    wait(0.6);
    tap("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::Summon));
}

TEST_F(Summoning, UnreadableTermsAreAskedForAgainAndNoSaleShowsNoCountdown) {
    playAtHome();
    // A lone brace does not parse, which stands for a damaged reply. The loading sign must go away
    // all the same, or the player would be stuck.
    prepareReply(cmd::kDrawInfo, "{");
    reopen();
    EXPECT_FALSE(isLoading());
    EXPECT_FALSE(named("zhaohuan_04_01_cd")) << "the sale's tag stays hidden, as the layout has it";
    prepareReply(cmd::kDrawInfo, R"({"discount": 0, "rebate": 0, "endtime": 0})");
    reopen();
    // The first reply was unreadable and left no terms behind, so reopening had to ask a second
    // time.
    EXPECT_EQ(requests(cmd::kDrawInfo).size(), 2U);
    EXPECT_EQ(named("zhaohuan_04_cd"), nullptr);
    // Nine times the single price of 50.
    EXPECT_EQ(textOf("tenPrice"), "450");
}

TEST_F(Summoning, TheChosenBulletinLendsItsPicture) {
    openSummon();
    const std::string own = named<eng::Button>("tip1")->pictureName();
    const auto& bulletins = gameData().getCurBulletinContents();
    // One past the last bulletin: an index that matches none must leave the button its own
    // picture. The last valid index is tried next.
    gameData().setSelectBulletinIndex(static_cast<int>(bulletins.size()));
    reopen();
    EXPECT_EQ(named<eng::Button>("tip1")->pictureName(), own);
    gameData().setSelectBulletinIndex(static_cast<int>(bulletins.size()) - 1);
    reopen();
    EXPECT_EQ(named<eng::Button>("tip1")->pictureName(), bulletins.back().contentsImage);
}

TEST_F(Summoning, OnlyAWholeSetIsTraded) {
    openExchange();
    const auto buttons = nodes([](eng::Node& node) { return node.name() == "zhaohuan04_duihuan"; });
    // Keeps the two index accesses below within the list.
    ASSERT_GE(buttons.size(), 2U);
    // The second offer's set is incomplete, so the tap must not even send a request.
    tap(buttons[1]);
    EXPECT_THAT(requests(cmd::kMiracleExchange), testing::IsEmpty());

    const int pets = hub().petCount();
    tap(buttons[0]);
    waitForScreen(HubScreen::PetDetails);
    EXPECT_EQ(gameData().getSelectItem()->tempid, 41);
    // The pet received counts as well: five handed in and one gained make four fewer.
    EXPECT_EQ(hub().petCount(), pets - 4);
}

TEST_F(Summoning, AnExchangesTimeLeftCountsWholeSeconds) {
    playAtHome();
    push(cmd::kMiracleList, R"({"result": true, "data": [{"beginTime": 0, "endTime": 3600.4, "index": 1,
                                  "convert": [{"result": 41, "value": [1]}]}]})");
    // From 0.6 to 3600.4 are 3599.8 seconds, just short of an hour. Cut to whole seconds first,
    // the ends give 3600 - 0 = 3600, which is the one hour expected.
    gameData().playerRecord.time = 0.6;
    hub().openZhaohuanqiji();
    wait(0.5);
    EXPECT_EQ(textOf("label_tian"), doChinese("qiji_leaveHour", 1));
}

using TourSummon = test::Tour<Summoning>;
INSTANTIATE_TOUR(TourSummon);

TEST_P(TourSummon, ATenDraw) {
    openSummon();
    wait(1);
    shot("summon");
    drawThese({57, 33, 44, 26, 39, 24, 48, 35, 28, 37});
    // Each pause counts from the picture before it, so the pictures fall 0.8, 1.6, 2.6 and 3.8
    // seconds after the effect opened. Changing one pause moves all later pictures.
    for (const auto& [seconds, name] : {std::pair(0.8, "1-gathering"), std::pair(0.8, "2-pillar"),
                                        std::pair(1.0, "3-wheel"), std::pair(1.2, "4-colours")}) {
        wait(seconds);
        shot(std::string("summon-effect-") + name);
    }
    watchResult();
    shot("summon-result");
}

// The first summon's bubble leaves in sight what the super summon offers and the button that the finger taps.
TEST_P(TourSummon, TheFirstSummonsLesson) {
    // Prepared before the newcomer enters, because the game is begun in that call and the reply
    // decides at which lesson it starts.
    prepareReply(cmd::kBeginGame, R"({"result": true, "data": {"guideId": 1004}})");
    playAsNewcomer();
    test::TutorialFollower follower{*this};
    std::optional<test::Cue> cue;
    // The cue is fetched before the screen is checked, so the loop ends with the first cue on the
    // summon screen fetched but not yet obeyed. The checks below need it in that state.
    while ((cue = follower.nextCue()) && !hub().isOpen(HubScreen::Summon))
        follower.obey(*cue);
    ASSERT_TRUE(cue && cue->kind == test::Cue::Tap);
    shot("lesson-summon");

    const std::optional<eng::Rect> bubble = test::bubbleIn(*cue->overlay);
    ASSERT_TRUE(bubble);
    // Looks for the buttons under the finger's point. Exactly one may lie there, or it would be
    // unclear what the finger means.
    const auto buttons = nodes(
        [&](eng::Node& node) { return dynamic_cast<eng::Button*>(&node) && node.windowBounds().contains(cue->point); });
    ASSERT_EQ(buttons.size(), 1U);
    EXPECT_EQ(buttons[0]->tag(), 1) << "the finger taps the single draw";
    // The status bar has a label of that name as well.
    eng::Node* offer = shown<ZhaohuanMainLayer>()->find<eng::Node>("chenghao");
    ASSERT_TRUE(offer);
    for (const eng::Node* node : {buttons[0], offer})
        EXPECT_FALSE(bubble->intersects(node->windowBounds())) << node->name();
    EXPECT_GE(bubble->y, 0);
    EXPECT_LE(bubble->maxY(), eng::director().windowSize().height);
    // The bubble's middle stands as high above the button as the lesson wants it.
    const auto bubbles = std::ranges::count_if(cue->overlay->children(), [](const auto& child) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
        // The bubble is told from the overlay's other sprites by its picture and its exact place.
        // In a window without an offset that place is (335, 400).
        return sprite && sprite->pictureName().find("Dialog") != std::string::npos &&
               sprite->position() == eng::Vec2(335, 400 - screenOffset() / 2);
    });
    EXPECT_EQ(bubbles, 1);

    // Obeyed only now, as the tap starts the draw and ends the lesson's picture.
    follower.obey(*cue);
    waitForScreen(HubScreen::SummonEffect);
}

TEST_P(TourSummon, TheQuestionsAndAPointDraw) {
    openSummon();
    // Three crystals are far below the price of ten draws, so the draw leads to the question and
    // not to the effect.
    editPlayer([](server::Player& player) { player.crystals = 3; });
    zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Super, kTenDraw);
    wait(0.5);
    shot("summon-question-crystals");
    tapCaption("btn_no");
    tap("zhaohuan_01_pt");
    wait(0.5);
    shot("summon-question-points");
    tapCaption("pt_zhaohuan_one");
    watchResult();
    shot("summon-result-points");
}

TEST_P(TourSummon, TheScreensThatNothingOpens) {
    openExchange();
    shot("summon-exchange");
    // Called on the hub directly, as no button leads to this screen.
    hub().openZhaohuanpt();
    wait(1);
    shot("summon-points");
    tap("zhaohuan_02_10");
    EXPECT_TRUE(sees(getConfigOfchinese("pt_zhaohuan_biaoti")));
}

} // namespace
