/*
 * Follows the hub from the login to its first screen, then through pushes, lost connections and
 * purchases. The test server's replies can be swallowed, prepared or pushed, and the expectations
 * compare what the client holds with the server's saved character or count the requests for a
 * command. HubStart tests do their own login, while HubPushes and HubPurchase begin on the home
 * page with an empty request record.
 */
#include "HostInterface.h"
#include "PlayerMgr.h"
#include "engine/storage/Preferences.h"
#include "lingqujiangli/rewardManager.h"
#include "tests/game/hub/HubTest.h"
#include "widgets/CrystalShortage.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using HubStart = test::ScreenTest;
using HubPushes = test::AtHome;
using HubPurchase = test::AtHome;

TEST_F(HubStart, AVeteranGetsTheBulletinsAndEverythingThatTheHubShows) {
    playAsVeteran();
    EXPECT_TRUE(hub().isOpen(HubScreen::Bulletins));
    EXPECT_FALSE(hub().isOpen(HubScreen::Home));
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(PlayerMgr::GetInstance()->getBGMType(), PlayerMgr::BGM_MENU);
    EXPECT_THAT(requests(cmd::kAchievements), SizeIs(1));
    EXPECT_EQ(hub().petCount(), std::ssize(savedCharacter().pets));
    // Team positions count from 1 and the saved array from 0, so position 1 is teams[0].
    EXPECT_EQ(hub().getTeamInfo().get(1)->chaid, savedCharacter().teams[0]);
    EXPECT_EQ(hub().getStuffCount(1), savedCharacter().materials[1]);
    EXPECT_GT(gameData().openEventIds.size(), 0);
    EXPECT_GT(rewardManager::getrewardManager()->getDailySize(), 0);
    EXPECT_NE(rewardManager::getrewardManager()->getAwardObj(RewardType::WeeklyLogin, 7), nullptr);
}

TEST_F(HubStart, AsksInItsOrderAndForWhatWasAnsweredOnlyOnce) {
    playAsVeteran();
    const std::array start{cmd::kBulletins, cmd::kPetList,    cmd::kTeams,
                           cmd::kMaterials, cmd::kOpenEvents, cmd::kVipInfo};
    std::vector<int> asked = commandsSent();
    // Other commands may come in between. Duplicates of the six survive the filter, so the exact
    // match below proves both the order and that each was sent once.
    std::erase_if(asked, [&](int command) { return std::ranges::count(start, command) == 0; });
    EXPECT_THAT(asked, ::testing::ElementsAreArray(start));

    // Without this the requests of the first login would count against the reconnection.
    forgetRequests();
    server().closeConnections();
    settle();
    gameData().Reconnect();
    wait(1.5);
    settle();
    EXPECT_THAT(requests(cmd::kReconnect), SizeIs(1));
    for (const int command : start)
        EXPECT_THAT(requests(command), IsEmpty()) << command;
    EXPECT_TRUE(hub().isOpen(HubScreen::Bulletins));
    EXPECT_FALSE(isLoading());
}

TEST_F(HubStart, RequestsThatABrokenConnectionSwallowedAreRepeated) {
    const std::array lost{cmd::kPlayerInfo, cmd::kBulletins, cmd::kPetList, cmd::kMailList, cmd::kSignInState};
    for (const int command : lost)
        swallow(command);
    playAsVeteran();
    // The overlay stays up as long as swallowed requests have no answer.
    EXPECT_TRUE(isLoading());

    server().closeConnections();
    waitForBox("socketErrConnection");
    tapCaption("text_retry");
    stepUntil([] { return hub().isOpen(HubScreen::Bulletins); }, "the bulletins");
    settle();

    // Two requests are the swallowed one and its repeat. The materials were answered the first
    // time, so their count stays at one.
    for (const int command : lost)
        EXPECT_THAT(requests(command), SizeIs(2)) << command;
    EXPECT_THAT(requests(cmd::kMaterials), SizeIs(1));
    EXPECT_NE(hub().getTeamInfo().get(1)->chaid, 0);
    EXPECT_FALSE(isLoading());
}

TEST_F(HubStart, TheStartOverlayWaitsForALateBulletinReplyOnAHealthyConnection) {
    swallow(cmd::kBulletins);
    playAsVeteran();
    // A long silence on a working connection must bring neither a box nor a second login. Only the
    // closed connection further down raises the error box.
    wait(25);
    EXPECT_NE(hub().childByTag(10000), nullptr);
    EXPECT_EQ(boxText(), "");
    EXPECT_THAT(requests(cmd::kLogin), SizeIs(1));

    server().closeConnections();
    waitForBox("socketErrConnection");
}

TEST_F(HubStart, AStoredReceiptIsKeptUntilAnsweredAndARefusalIsNoPurchase) {
    launch();
    // Stored before the login, because the login is what sends a kept receipt.
    eng::preferences().setString("receipt", "forged");
    step();
    // The first login's receipt request gets no answer, so the receipt must still be stored
    // afterwards. The second login sends it again, and the refusal then clears it and leaves
    // BuyFailed as the purchase code.
    swallow(cmd::kReceipt);
    playAsVeteran();
    EXPECT_EQ(eng::preferences().getString("receipt"), "forged");

    playAsVeteran();
    EXPECT_EQ(lastRequest(cmd::kReceipt)["receipt"].asString(), "forged");
    EXPECT_EQ(PlayerMgr::GetInstance()->getMsgBuyCode(), PlayerMgr::BuyFailed);
    EXPECT_EQ(eng::preferences().getString("receipt"), "");
}

TEST_F(HubPushes, AForcedLoginKeepsTheHubInItsScene) {
    // The reference keeps the old scene alive, so a new scene could not take its address and pass
    // the comparison by accident.
    const eng::Ref<eng::Scene> before = scene();
    const int character = gameData().getCharactorId();
    push(cmd::kLoginAgain, "{}");
    // The player types nothing here; the password comes from the login data that PlayerMgr kept.
    EXPECT_EQ(lastRequest(cmd::kLogin)["password"].asString(), PlayerMgr::GetInstance()->getLoginData().password);
    EXPECT_EQ(gameData().getCharactorId(), character);
    EXPECT_EQ(scene(), before.get());
    EXPECT_EQ(hub().parent(), before.get());
    EXPECT_FALSE(isLoading());
}

TEST_F(HubPushes, WhatWasLostWithAConnectionArrivesOnTheNext) {
    server().closeConnections();
    settle();
    // Edited while the connection is closed, so the new values can reach the client only after the
    // reconnection.
    editPlayer([](server::Player& me) {
        me.pets.erase(me.pets.rbegin()->first);
        me.coins = 77;
        me.materials[1] = 0;
    });
    gameData().Reconnect();
    wait(1.5);
    settle();
    EXPECT_EQ(hub().petCount(), std::ssize(savedCharacter().pets));
    EXPECT_EQ(hub().getStuffCount(1), 0);
    EXPECT_EQ(textOf("jinbi"), "77");
}

TEST_F(HubPushes, ARefusalKeepsTheVipDataAndTheOpenEvents) {
    // Neither refusal carries data, so the values from the start must survive it.
    for (const int command : {cmd::kVipInfo, cmd::kOpenEvents})
        push(command, R"({"result": false})");
    EXPECT_GT(gameData().getVipInfo()["level"].asInt(), 0);
    EXPECT_GT(gameData().openEventIds.size(), 0);
}

TEST_F(HubPushes, AchievementsAndScoresGoToTheHost) {
    // The list names two achievements, and the first call to the host carries the second name,
    // "b".
    push(cmd::kReportAchievement, R"({"id": ["a", "b"]})");
    push(cmd::kReportScore, R"({"count": 42, "type": 2})");
    EXPECT_EQ(hostCalls(HostCall::Achievement).at(0)["index"].asString(), "b");
    EXPECT_EQ(hostCalls(HostCall::Score).at(0)["count"].asInt(), 42);
}

TEST_F(HubPurchase, StaminaIsOfferedFromExactlyItsPrice) {
    const int price = gameData().configValue("buyEnergyMoney");
    // One crystal below the price leads to the shop question and sends nothing. Exactly the price
    // is enough and leaves 0 crystals.
    editPlayer([&](server::Player& me) {
        me.crystals = price - 1;
        me.stamina = 0;
    });
    hub().buyEnergy();
    waitForBox("tip_goShop");
    answerBox("btn_no");
    EXPECT_THAT(requests(cmd::kBuyEnergy), IsEmpty());

    editPlayer([&](server::Player& me) { me.crystals = price; });
    hub().buyEnergy();
    answerBox("btn_ok");
    waitForBox("msg_buyEnergy");
    EXPECT_EQ(textOf("shuijing"), "0");
    EXPECT_GT(gameData().playerRecord.tili, 0);

    // A granted reply that carries a message shows that message in the box.
    push(cmd::kBuyEnergy, R"({"result": true, "message": "server_staminaFull"})");
    waitForBox("server_staminaFull");
}

TEST_F(HubPurchase, EachBoxForTooFewCrystalsNamesTheShopThatItsButtonOpens) {
    const std::pair<const char*, void (*)()> boxes[] = {{"tip_goShop", [] { hub().showBuyCrystalTip(); }},
                                                        {"shuijing", showCrystalShortage}};
    for (const auto& [key, show] : boxes) {
        SCOPED_TRACE(key);
        // The round before ended in the crystal shop, so the home page is built again for the next
        // box.
        comeHome();
        show();
        waitForBox(key);
        // Read before the answer, which closes the box and opens the shop.
        const std::string text = boxText();
        answerBox("btn_ok");
        ASSERT_TRUE(hub().isOpen(HubScreen::CrystalShop));
        const std::string shop = getConfigOfchinese("goShop");
        EXPECT_TRUE(sees(shop));
        EXPECT_THAT(text, HasSubstr(shop));
    }
}

TEST_F(HubPurchase, TheQuestionsNameThePricesThatAreCharged) {
    // The price is searched with a space on either side, so that a price of 10 is not found inside
    // 100.
    for (const auto& [question, price] :
         {std::pair{"buy_tili", "buyEnergyMoney"}, std::pair{"buy_packageSize", "buyPackageSizeMoney"}})
        EXPECT_THAT(getConfigOfchinese(question),
                    testing::HasSubstr(fmt::format(" {} ", gameData().configValue(price))));
}

TEST_F(HubPurchase, AFullBagBarsTheMapAndCanBeExpanded) {
    const int size = gameData().packageSize;
    // Fills the bag to two pets over its size; the box below names this excess of 2.
    editPlayer([&](server::Player& me) {
        while (std::ssize(me.pets) < size + 2)
            me.addPet(13);
    });
    tapText("Events");
    EXPECT_EQ(boxText(), doChinese("beibaoman", 2));
    EXPECT_THAT(requests(cmd::kOpenEventChapters), IsEmpty());
    // The barred map still changes the scenery: two pictures of the common background replace the
    // one of the home page.
    EXPECT_EQ(countPictures("beijing.png"), 2);
    EXPECT_EQ(countPictures("zhuye.png"), 0);

    answerBox("text_kouchong");
    answerBox("btn_ok");
    EXPECT_GT(gameData().packageSize, size);
    // The message names the size before and after, so the old size had to be kept from the start
    // of the test.
    EXPECT_EQ(boxText(), doChinese("msg_buyPackageSize", size, gameData().packageSize));
}

} // namespace
