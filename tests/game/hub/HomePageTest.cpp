/*
 * Tests the home page and its status bar by sending the client server messages and reading what
 * the page then shows. Bars, countdown and summon badge follow a pushed player record at once,
 * while the tests of offers, locks and bulletins call comeHome() after their changes, before they
 * look. Broadcasts pass through the queue in CSystemMsgMgr and share one place with the page's
 * description. The last test checks the leader's position in each shape of window.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "gonggao/CSystemMsgMgr.h"
#include "tests/game/hub/HubTest.h"
#include "tests/support/Tour.h"
#include "zhujiemian/zhuangtaiLoad.h"

namespace {

using ::testing::HasSubstr;

using StatusBar = test::AtHome;
using HomePage = test::AtHome;

/// The picture of a badge; empty while it is hidden.
std::string badgeOf(const eng::Node* layer, const char* member) {
    const auto* badge = layer->find<eng::Sprite>(member);
    // Keeps what follows the last underscore: cishu_9.png gives 9.png.
    return badge->isVisible() ? badge->pictureName().substr(badge->pictureName().rfind('_') + 1) : "";
}

TEST_F(StatusBar, CountsDownToTheNextStaminaOnlyBelowTheMaximum) {
    const auto now = [] { return CData::getCurTime(); };
    // The server's clock is set 5 seconds ahead and the last gain 535 seconds before it, so the 5
    // cancels out. The label shows 65 seconds, which fits 600 for each point: 600 - 535 = 65.
    pushPlayer({{"tili", 3}, {"maxtili", 10}, {"time", now() + 5}, {"energytime", now() + 5 - 535}});
    EXPECT_EQ(textOf("tili"), "3 / 10");
    EXPECT_EQ(textOf("tilicd"), "01:05");
    // Longer than the 65 seconds left, so the countdown has run out and its label is hidden.
    wait(71);
    EXPECT_EQ(named("tilicd"), nullptr);

    // With 12 of 10 there is nothing to wait for, and the bar stops at full width instead of 1.2.
    pushPlayer({{"tili", 12}, {"maxtili", 10}, {"energytime", now()}});
    EXPECT_EQ(named("tilicd"), nullptr);
    EXPECT_EQ(named("tiliBar")->scaleX(), 1);
}

TEST_F(StatusBar, SurvivesOddRecordsAndIgnoresRefusals) {
    gameData().reducePoints = 0;
    // The level is far out of the ordinary and the maximum stamina is zero. The experience bar
    // must come out full and the stamina bar empty, not with a width from a division by zero.
    pushPlayer({{"level", 9999}, {"exp", 50}, {"maxtili", 0}});
    EXPECT_EQ(named("jingyanBar")->scaleX(), 1);
    EXPECT_EQ(named("tiliBar")->scaleX(), 0);
    push(cmd::kPlayerInfo, R"({"result": false})");
    EXPECT_EQ(textOf("lv"), "9999");
}

TEST_F(StatusBar, TheTipShowsOnlyDuringALongPress) {
    const eng::Vec2 place = middleOf(named("lv"));
    tapAt(place);
    // The wait is longer than the press below needs, so a tip that merely came late would be
    // noticed.
    wait(3);
    EXPECT_EQ(named("tip_node"), nullptr);

    // Press and release are sent separately because a tap would lift the finger at once. The tip
    // must vanish with the release, without any wait.
    eng::touches().press(place);
    wait(2.1);
    EXPECT_EQ(textOf("tip_exp"), std::to_string(gameData().playerRecord.exp));
    eng::touches().release(place);
    EXPECT_EQ(named("tip_node"), nullptr);
}

TEST_F(StatusBar, TheSummonBadgeCountsAffordableDraws) {
    const eng::Node* menu = named("ui_bottom");
    // The figures fit 200 points for a draw: 199 pays for none, 1800 for nine, and 2000 for ten,
    // which is more than a digit can show and gives the n picture.
    for (const auto& [points, picture] : {std::pair(199, ""), {1800, "9.png"}, {2000, "n.png"}}) {
        pushPlayer({{"point", points}});
        EXPECT_EQ(badgeOf(menu, "cishu_02"), picture);
    }

    // A refusal changes nothing; a reply that cannot be read still counts the draws again.
    pushPlayer({{"point", 0}});
    // Written straight into the client's data, so the badge stays out of date until something
    // counts again. That is how the two replies below are told apart.
    gameData().point = 2000;
    push(cmd::kPlayerInfo, R"({"result": false})");
    EXPECT_EQ(badgeOf(menu, "cishu_02"), "");
    push(cmd::kPlayerInfo, "not JSON");
    EXPECT_EQ(badgeOf(menu, "cishu_02"), "n.png");
}

TEST_F(HomePage, OffersThatAreGoneLeaveTheirPlaceToTheNext) {
    // Both places are taken down while the offers still stand there.
    const eng::Vec2 offer = named("superBuy")->position();
    const float festival = named("LimitedTime")->x();
    EXPECT_EQ(countPictures("choushou2.png"), 2);

    pushPlayer({{"superBuy", 1}, {"isBuyVIP", true}});
    push(cmd::kOpenEvents, R"({"data": []})");
    // The page is entered again so that it lays out its offers anew.
    comeHome();
    EXPECT_EQ(named("superBuy"), nullptr);
    EXPECT_EQ(named("LimitedTime"), nullptr);
    EXPECT_EQ(named("sevenLogin")->position(), offer);
    EXPECT_EQ(named("VIPMonth")->x(), festival);
    EXPECT_EQ(countPictures("choushou2.png"), 0);
}

// Both texts are fixed, while the level is the table's.
TEST_F(HomePage, TheLockOnTheEventsAndTheirRefusalTellTheirLevel) {
    pushPlayer({{"level", 1}});
    comeHome();
    const std::string level = std::to_string(gameData().configValue("openHuodongMinLevel"));
    EXPECT_THAT(textOf("lockLevel"), HasSubstr(level));
    hub().openHuodongZhanchang();
    EXPECT_EQ(boxText(), getConfigOfchinese("huodongMinLv"));
    EXPECT_THAT(boxText(), HasSubstr(level));
}

TEST_F(HomePage, EventsUnlockAtExactlyTheirLevel) {
    // The values on either side of the limit: at 4 the lock shows and the button is off, at 5 both
    // change.
    for (const int level : {4, 5}) {
        pushPlayer({{"level", level}});
        comeHome();
        EXPECT_EQ(named("lock") == nullptr, level == 5);
        EXPECT_EQ(isEnabled("kuaijie_huodong"), level == 5);
    }
}

TEST_F(HomePage, CountsUnreadBulletinsAndShowsNoLeaderOfAnEmptyTeam) {
    for (const bulletinContents& bulletin : gameData().getCurBulletinContents())
        eng::preferences().setString(fmt::format("bulletin_{}", bulletin.id), bulletin.id == 1 ? "0" : "1");
    hub().setTempTeamInfo(1, nullptr);
    comeHome();
    EXPECT_EQ(badgeOf(hub().homeLayer, "cishu_01"), "1.png");
    EXPECT_EQ(named("leader"), nullptr);
    EXPECT_TRUE(requests(cmd::kFriendList).empty());
}

TEST_F(HomePage, BroadcastsTakeTurnsWithTheDescriptionEachOnceAndCentred) {
    // Messages already waiting would take their turn before those of the test, so the queue is
    // emptied first.
    while (CSystemMsgMgr::GetInstance()->getFrontMsg())
        CSystemMsgMgr::GetInstance()->msgScrollOver();
    // Each is refused for another reason: it cannot be parsed, its type lies beyond 6, or it has
    // two parameters where three are needed.
    for (const char* dropped :
         {"not JSON", R"({"type": 7, "paramList": ["a", "b", "c"]})", R"({"type": 2, "paramList": ["a", "b"]})"})
        push(cmd::kBroadcast, dropped);
    EXPECT_EQ(CSystemMsgMgr::GetInstance()->getFrontMsg(), nullptr);

    for (int kind = 0; kind <= 6; ++kind)
        push(cmd::kBroadcast, fmt::format(R"({{"type": {0}, "paramList": ["Ann{0}", "3", 5]}})", kind));
    for (int kind = 0; kind <= 6; ++kind) {
        const auto isCentred = [&] {
            const auto* row = shown<CSpellNode>();
            // A row's x is its left edge: one 200 wide is centred on 320 when x is 220.
            return row && std::abs(row->x() + row->GetContentSize().width / 2 - 320) < 0.01F;
        };
        stepUntil(isCentred, "a broadcast in the middle");
        EXPECT_TRUE(sees(fmt::format("Ann{}", kind)));
        EXPECT_EQ(named("shuoming"), nullptr);
        // Lets the row leave the middle; otherwise the next search would find the same row again.
        wait(3.5);
    }
    stepUntil([&] { return named("shuoming") && std::abs(named("shuoming")->x() - 320) < 0.01F; }, "the description");
    EXPECT_EQ(shown<CSpellNode>(), nullptr);
}

/// Every shape of window, for what code moves on a tall one.
using HomeShapes = test::Tour<>;
INSTANTIATE_TOUR(HomeShapes);

TEST_P(HomeShapes, TheLeaderStandsOnItsRing) {
    playAtHome();
    const auto* leader = named<eng::Sprite>("leader");
    const auto* ring = named<eng::Sprite>("pedestal");
    ASSERT_TRUE(leader && ring);
    // The leader bobs 10 points about its place, whose foot lies 40 below the middle of the ring's top.
    constexpr float kBob = 10, kBelowTheRing = 40;
    // Four looks, 0.76 seconds apart, catch the leader at different heights of its bobbing.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const eng::Vec2 foot = leader->toWindow({leader->size().width / 2, 0});
        // The ring's top is taken as its height times its vertical anchor, so the point moves with
        // the anchor.
        const eng::Vec2 top = ring->toWindow({ring->size().width / 2, ring->size().height * ring->anchor().y});
        EXPECT_NEAR(foot.x, top.x, 0.5F);
        // The foot may lie between 29.5 and 50.5 below the ring's top: 40, give or take the bob
        // and half a point.
        EXPECT_NEAR(top.y - foot.y, kBelowTheRing, kBob + 0.5F);
        wait(0.76);
    }
}

} // namespace
