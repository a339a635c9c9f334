/*
 * Follows the way from the login to the game and checks that it survives refusals, garbled
 * answers, outages and returns from the background. Replies are prepared or swallowed before the
 * step that asks for them, and the recorded requests then show what was sent. Most outages end in
 * an error box whose retry button resumes the login, so the tests work through the fixture's retry
 * and finish by making sure that no late complaint appears.
 */
#include "CData.h"
#include "HostInterface.h"
#include "PlayerMgr.h"
#include "SavedAccount.h"
#include "chat/chatDataManager.h"
#include "engine/storage/Files.h"
#include "guide/GuideMgr.h"
#include "guide/TutorialProgress.h"
#include "loginregister/LayerLogin.h"
#include "loginregister/xuanren.h"
#include "net/Requests.h"
#include "server/game/Character.h"
#include "tests/support/Game.h"
#include "widgets/CustomPopTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRefusal = R"({"result": false, "message": "name_empty"})";

class Login : public test::Game {
protected:
    // Waits for the connection error, checks that the overlay no longer covers it, and presses its
    // button. When the server is still down the box comes back, so a second call may follow
    // directly.
    void retry() {
        waitForBox("socketErrConnection");
        EXPECT_FALSE(isLoading());
        tapText(getConfigOfchinese("text_retry"));
        wait(1);
        settle();
    }
    // Waits 35 seconds, so that a complaint from a forgotten timeout would still be seen. Other
    // boxes are allowed.
    void expectNoComplaint() {
        wait(35);
        EXPECT_NE(boxText(), getConfigOfchinese("socketErrConnection"));
        EXPECT_FALSE(isLoading());
    }
    static void returnFromBackground() {
        enterBackground();
        enterForeground();
    }
};

TEST_F(Login, AFirstStartLeadsToACharacterThatTheNextStartFindsEvenAfterAnOutage) {
    // Has to be set before the game is launched by the next call.
    useRealSite = true;
    playAsNewcomer("Ada");
    EXPECT_EQ(requests(cmd::kLogin).at(0).raw(), parseJson(R"({"notename": "", "username": "", "password": "",
        "type": 1, "channel": "test", "PhoneType": 1})")
                                                     .raw());
    EXPECT_EQ(savedCharacter().name, "Ada");
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "Default")) << "there was nothing to download";
    const int character = gameData().getCharactorId();
    EXPECT_EQ(hostCalls(HostCall::ReportUserId).at(0)["UID"].raw(), std::to_string(character));
    // The chat is connected later for a newcomer, unlike for the veteran in the next test.
    EXPECT_FALSE(chatDataManager::getInstance()->getIsFinishDataConnectRecive()) << "the first battle comes first";

    const SavedAccount account = SavedAccount::load();
    ASSERT_NE(account.password, "");
    // The saved account can be loaded again, yet its password may not stand readable in any file.
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder()))
        EXPECT_THAT(eng::readFile(file).value_or(""), Not(HasSubstr(account.password))) << file;

    launchToLogin();
    stopServer();
    forgetRequests();
    // The server is down for the login and for the first retry, so nothing is sent. The second
    // retry finds it running and must log in with the saved name and enter with the same
    // character.
    logIn();
    retry();
    EXPECT_THAT(commandsSent(), ElementsAre());
    startServer();
    retry();
    EXPECT_EQ(lastRequest(cmd::kLogin)["notename"].asString(), account.userName);
    EXPECT_EQ(lastRequest(cmd::kBeginGame)["characterId"].asInt(), character);
    EXPECT_EQ(lastRequest(cmd::kBeginGame)["userId"].asInt(), gameData().getUserId());
    expectNoComplaint();
}

TEST_F(Login, AVeteranSkipsTheTutorialAndIsConnectedToTheChat) {
    playAsVeteran();
    wait(0.2);
    EXPECT_TRUE(GuideMgr::GetInstance()->hasGuideId(10005));
    EXPECT_TRUE(chatDataManager::getInstance()->getIsFinishDataConnectRecive());
    EXPECT_NE(chatDataManager::getInstance()->getGmInfoByIndex(0), nullptr);
}

TEST_F(Login, ARefusalIsShownAndGarbageIgnoredWhileTheScreenStays) {
    launchToLogin();
    // An answer that is not JSON takes the overlay down but shows no box, so the player can simply
    // press the button again.
    prepareReply(cmd::kLogin, "not JSON");
    logIn();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(boxText(), "");

    prepareReply(cmd::kLogin, kRefusal);
    tap("zhanghao_dengru");
    waitForBox("name_empty");
    EXPECT_TRUE(shown<LayerLoginLayer>());
    tapText(getConfigOfchinese("btn_ok"));

    // A refusal without a message still opens a box, only with no text in it.
    prepareReply(cmd::kLogin, R"({"result": false})");
    tap("zhanghao_dengru");
    settle();
    EXPECT_NE(shown<CustomPopTestLayer>(), nullptr);
    EXPECT_EQ(boxText(), "");
    tapText(getConfigOfchinese("btn_ok"));

    // With nobody logged in, a reconnect has nothing to send.
    server().closeConnections();
    settle();
    returnFromBackground();
    expectNoComplaint();
    // These are the three attempts above; the broken connection has added nothing.
    EXPECT_THAT(commandsSent(), ElementsAre(cmd::kLogin, cmd::kLogin, cmd::kLogin));
}

TEST_F(Login, APlatformAccountReplacesTheSavedOneOnlyWhenItWasBoundToIt) {
    launchToLogin();
    SavedAccount{LoginType::Device, "device", "secret"}.save();
    // The order matters: the unbound answer must leave the saved device account alone, so that the
    // bound one still has something to remove.
    for (const bool bound : {false, true}) {
        const auto data = jsonObject({{"accountType", 2}, {"username", "u"}, {"password", "p"}, {"bindResult", bound}});
        prepareReply(cmd::kLogin, writeJson(jsonObject({{"result", true}, {"data", data}})));
        gameData().SendLoginIn(LoginType::Platform, "x", "x");
        settle();
        EXPECT_EQ(SavedAccount::load().userName, bound ? "" : "device");
        EXPECT_EQ(SavedAccount::load().password, bound ? "" : "secret");
        // The login data comes from the answer, not from the x that was sent, and the type is kept
        // as text.
        EXPECT_EQ(PlayerMgr::GetInstance()->getLoginData().password, "p");
        EXPECT_EQ(PlayerMgr::GetInstance()->getLoginData().type, "2");
        EXPECT_TRUE(shown<xuanrenLayer>());
    }
    // The answer has no character in it, so the way ends at xuanrenLayer before any game is begun.
    EXPECT_THAT(commandsSent(), Not(Contains(cmd::kBeginGame)));
}

TEST_F(Login, ComingBackReconnectsOnlyABrokenConnection) {
    launchToLogin();
    returnFromBackground();
    // Without an earlier connection there is nothing to restore.
    EXPECT_EQ(SocketManager::getInstance()->GetServerState(), ServerState::NoConnection);

    playAsVeteran();
    returnFromBackground();
    wait(2);
    // A connection that still works is left alone.
    EXPECT_THAT(commandsSent(), Not(Contains(cmd::kReconnect)));

    server().closeConnections();
    settle();
    returnFromBackground();
    // The reconnect starts after a short pause: at 0.2 seconds there is no overlay yet, at 0.3
    // there is.
    wait(0.2);
    EXPECT_FALSE(isLoading());
    wait(0.1);
    EXPECT_TRUE(isLoading());
    expectNoComplaint();
    const SavedAccount account = SavedAccount::load();
    ASSERT_EQ(requests(cmd::kReconnect).size(), 1U);
    // The reconnect uses the saved account, so the player is not asked again.
    EXPECT_EQ(lastRequest(cmd::kReconnect).raw(),
              jsonObject({{"username", account.userName}, {"password", account.password}, {"type", 1}}));
}

TEST_F(Login, ARequestDuringAnOutageEndsInTheErrorBoxWhoseRetryLogsInAgain) {
    playAsVeteran();
    stopServer();
    sendAndWait(cmd::kPetList);
    // This retry still meets the stopped server and brings the box back for the one after it.
    retry();
    startServer();
    retry();

    // A fresh request must be answered, which shows that the retry has restored the session and
    // not just closed the box.
    bool answered = false;
    listen(cmd::kPetList, scene(), [&answered](const Reply& reply) { answered = reply.ok(); });
    sendRequest(cmd::kPetList);
    settle();
    EXPECT_TRUE(answered);
    expectNoComplaint();
}

TEST_F(Login, ARefusedBeginGameOrReconnectOffersARetryThatTakesUpWhereItStopped) {
    // Both refusals are prepared before playing starts. The refused begin leads to a box, whose
    // retry sends the reconnect. That is refused as well, and the second retry begins the game
    // again, this time with success.
    prepareReply(cmd::kBeginGame, kRefusal);
    prepareReply(cmd::kReconnect, kRefusal);
    playAsVeteran();
    retry();
    EXPECT_THAT(commandsSent(), ElementsAre(cmd::kLogin, cmd::kBeginGame, cmd::kReconnect));
    // The user id is reported to the host only once the game has begun.
    EXPECT_THAT(hostCalls(HostCall::ReportUserId), ElementsAre());

    retry();
    EXPECT_EQ(requests(cmd::kBeginGame).size(), 2U);
    EXPECT_EQ(hostCalls(HostCall::ReportUserId).size(), 1U);
    expectNoComplaint();
}

TEST_F(Login, ANewcomerReachesTheFirstBattleWhereverTheConnectionIsCut) {
    launchToLogin();
    logIn();
    // The server receives the request but the answer is lost, and then the connection is cut as
    // well.
    swallow(cmd::kCreateCharacter);
    tap("chuangjian_queding");
    settle();
    server().closeConnections();
    retry();
    // The retry logs in again but does not repeat the creation; that is left to the player's next
    // tap.
    EXPECT_EQ(requests(cmd::kCreateCharacter).size(), 1U);

    // A garbled answer is ignored, and the player may confirm again.
    prepareReply(cmd::kCreateCharacter, "not JSON");
    tap("chuangjian_queding");
    settle();
    EXPECT_EQ(boxText(), "");

    swallow(cmd::kBattleStart);
    tap("chuangjian_queding");
    // The request is awaited by itself, because its answer will not come and the connection must
    // be cut after it was sent.
    stepUntil([this] { return !requests(cmd::kBattleStart).empty(); }, "the request for the first battle");

    // The request for the first battle is lost too.
    server().closeConnections();
    retry();
    EXPECT_EQ(PlayerMgr::GetInstance()->getBattleIndex(), 1);
    wait(1);
    server().closeConnections();
    settle();
    returnFromBackground();
    expectNoComplaint();
    // The lost request and its repetition. The cut during the battle has not started the battle a
    // third time.
    EXPECT_EQ(requests(cmd::kBattleStart).size(), 2U);
}

TEST_F(Login, AnUnfinishedTutorialChapterStartsOver) {
    // The step the player had reached, steps that must then count as done or as still open, and
    // the step the guide stands at after restoring.
    struct Case {
        int reached;
        std::vector<int> done, open;
        int current;
    };
    // Reaching 2001 reopens its chapter, so 2000 and 2001 are open again while 1004 stays done.
    // 3006 is far enough for its chapter to count as finished, so 3007 is done and 4000 comes
    // next. In the third case 5100 is done and also the current step.
    const std::vector<Case> cases = {
        {2001, {1004}, {2000, 2001}, 2007},
        {3006, {3007}, {4000}, 4013},
        {5003, {4012, 4013, 5100}, {5000, 5003, 5200}, 5100},
        {7005, {7100, 7200}, {8000}, 8002},
        {10004, {9008}, {10000, 10004}, 10007},
    };
    launchToLogin();
    GuideMgr* guide = GuideMgr::GetInstance();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.reached);
        gameData().setUserId(one.reached);
        restoreTutorial(one.reached);
        // Every case is past the battle demo, so it must not be shown again.
        EXPECT_FALSE(showBattleDemo());
        for (const int step : one.done)
            EXPECT_TRUE(guide->hasGuideId(step)) << step;
        for (const int step : one.open)
            EXPECT_FALSE(guide->hasGuideId(step)) << step;
        EXPECT_EQ(guide->getCurGuideId(), one.current);
    }
}

} // namespace
