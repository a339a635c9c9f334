/*
 * Checks the exchange between the game and the platform that hosts it. Calls go out as JSON and
 * are recorded, and answers come in through hostCallback, possibly from another thread and before
 * the game is ready for them. The tests follow such answers to their effect on a purchase or a
 * login.
 */
#include "CData.h"
#include "PlayerMgr.h"
#include "engine/storage/Files.h"
#include "iosAndandroid.h"
#include "loginregister/xuanren.h"
#include "tests/support/Game.h"
#include "widgets/CustomPopTest.h"

#include <thread>

namespace {

using HostBridge = test::Game;

TEST_F(HostBridge, CallsCarryTheirTypeAsTextAndNoEmptyMembers) {
    launchToLogin();
    // Empty text, empty objects and null are removed, inside lists too, so the list shrinks to
    // 1.5. The number of the call is added as text while the caller's own 2 stays a number.
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::Leaderboards, parseJson(R"({"type": 2, "text": "", "none": {}, "list": ["", 1.5, null]})").raw());
    EXPECT_EQ(writeJson(hostCalls(109).at(0).raw()), R"({"callType":"109","list":[1.5],"type":2})"
                                                     "\n");
}

TEST_F(HostBridge, SharingSavesAPictureThatGrowsWithATallScreen) {
    // Has to be set before the launch, which creates the window.
    windowPixels = {640, 1060};
    launchToLogin();
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::Share, jsonObject({{"title", "Look"}}));
    EXPECT_EQ(hostCalls(104).at(0)["filePath"].asString(), dataFolder() / "screenshot.png");
    EXPECT_EQ(eng::pictures().get("screenshot.png").size().width, 640);
    EXPECT_EQ(eng::pictures().get("screenshot.png").size().height, 917);
}

TEST_F(HostBridge, APurchaseSucceedsWithOneElementWhoseResultIsNotFalse) {
    // Success takes a list of exactly one object that has a result other than false. Null
    // therefore succeeds, while a missing result, a second element, a bare object or unreadable
    // JSON fails.
    const std::pair<const char*, bool> cases[] = {
        {R"([{"result": "ok"}])", true},
        {R"([{"result": true}])", true},
        {R"([{"result": null}])", true},
        {R"([{"result": false}])", false},
        {R"([{"id": 1}])", false},
        {R"([{"result": 1}, {"result": 1}])", false},
        {R"({"result": true})", false},
        {"[]", false},
        {"[", false},
        {"", false},
    };
    launchToLogin();
    PlayerMgr* player = PlayerMgr::GetInstance();
    for (const auto& [answer, success] : cases) {
        SCOPED_TRACE(answer);
        player->setMsgBuyCode(false, true);
        CData::showLoading(false);
        hostCallback(HostCall::Purchase, answer);
        // The answer takes effect about a second after it arrives: the purchase is still pending
        // at 0.9 seconds and decided at 1.1.
        wait(0.9);
        EXPECT_EQ(player->getMsgBuyCode(), PlayerMgr::BuyPending);
        wait(0.2);
        EXPECT_EQ(player->getMsgBuyCode(), success ? PlayerMgr::BuySucceeded : PlayerMgr::BuyFailed);
        EXPECT_EQ(boxText(), success ? "" : getConfigOfchinese("returns_transaction_fails"));
        EXPECT_FALSE(isLoading());
        // The box of a failed case would otherwise still be there when the next case reads the
        // text.
        CustomPopTest::closeTip();
    }
}

TEST_F(HostBridge, ALatePlatformLoginDoesNotSwapTheAccountUnderARunningGame) {
    playAtHome();
    hostCallback(HostCall::PlatformLogin, R"([{"fbid": "platform-id"}])");
    wait(2);
    // The one login is that of the running game; the late answer adds none.
    EXPECT_EQ(requests(cmd::kLogin).size(), 1U);
}

TEST_F(HostBridge, NoAnswerIsLostToAnotherOrToAChangeOfSceneAndNoneIsStored) {
    launch();
    // The answers come from a foreign thread, and join makes sure that all three are in before the
    // game goes on. The first lacks an id and the last has an unknown type, so just the middle one
    // leads to a login.
    std::thread([] {
        hostCallback(HostCall::PlatformLogin, R"([{"name": "no id"}])");
        hostCallback(HostCall::PlatformLogin, R"([{"fbid": "platform-id"}])");
        hostCallback(999, R"([{"fbid": "unknown type"}])");
    }).join();
    waitFor<xuanrenLayer>();

    ASSERT_EQ(requests(cmd::kLogin).size(), 1U);
    const JsonView login = lastRequest(cmd::kLogin);
    EXPECT_EQ(login["type"].asInt(), 2);
    EXPECT_EQ(login["username"].asString(), "platform-id");
    EXPECT_EQ(login["password"].asString(), "platform-id");
    // The id also serves as the password, so no file in the data folder may contain it.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder()))
        EXPECT_THAT(eng::readFile(file).value_or(""), testing::Not(testing::HasSubstr("platform-id"))) << file;
}

} // namespace
