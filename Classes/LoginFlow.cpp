#include "LoginFlow.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "SavedAccount.h"
#include "chat/chatConnect.h"
#include "engine/scene/Director.h"
#include "guide/TutorialProgress.h"
#include "iosAndandroid.h"
#include "loginregister/xuanren.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kOverlayDelaySeconds = 0.25F;
constexpr float kConnectPollSeconds = 1;
constexpr float kGiveUpSeconds = 30;

/// Starts a timer that only runs while the scene that is running now is.
void startOnScene(LoginFlow* flow, void (LoginFlow::*member)(), eng::Scheduler::Timing timing) {
    eng::scheduler().start(flow, member, timing, eng::weakCall(flow, member), eng::director().runningScene());
}

void rememberLogin(const JsonView& data) {
    const SavedAccount account{data["accountType"].asInt(), data["username"].asString(), data["password"].asString()};
    if (account.type == LoginType::Device)
        account.save();
    else if (data["bindResult"].asBool())
        SavedAccount().save();
    PlayerMgr::GetInstance()->setLoginData({account.userName, account.password, std::to_string(account.type)});
    gameData().setCharactorId(data["characterId"].asInt());
    gameData().setUserId(data["userId"].asInt());
}

} // namespace

void enterHub() {
    zhujiemian::install();
    chatConnect::connectPlayer();
}

void logInAgain() {
    const PlayerMgr::LoginData login = PlayerMgr::GetInstance()->getLoginData();
    gameData().SendLoginIn(std::atoi(login.type.c_str()), login.username, login.password);
}

bool LoginFlow::init() {
    listen(cmd::kLogin, this, &LoginFlow::ReceiveLoginData);
    listen(cmd::kBeginGame, this, &LoginFlow::Rec_BeginGame);
    listen(cmd::kReconnect, this, &LoginFlow::receiveReconnect);
    return true;
}

void LoginFlow::SendLoginIn(int type, const std::string& userName, const std::string& password) {
    eng::scheduler().stopAll(this);
    beginGameOpen_ = false;
    openLogin_ = jsonObject({
        {"notename", SavedAccount::load().userName},
        {"username", userName},
        {"password", password},
        {"type", type},
        {"channel", "test"},
        {"PhoneType", 1},
    });
    SocketManager::getInstance()->startSocket();
    sendBody(cmd::kLogin, *openLogin_);
    CData::showLoading();
}

void LoginFlow::ReceiveLoginData(const Reply& reply) {
    openLogin_.reset();
    endWaiting();
    if (!reply.parsed())
        return;
    if (!reply.ok()) {
        // Even a refusal that gives no reason is shown, so that the press is seen to have been answered.
        showNotice(getConfigOfchinese(reply.message()));
        return;
    }
    rememberLogin(reply.data());
    if (reply.data()["hasRole"].asBool())
        SendBeginGame();
    else
        eng::director().replaceScene(eng::Scene::create(xuanren::create()));
}

void LoginFlow::SendBeginGame() {
    beginGameOpen_ = true;
    sendAndWait(cmd::kBeginGame, {{"userId", gameData().getUserId()}});
}

void LoginFlow::Rec_BeginGame(const Reply& reply) {
    if (reply.refused()) {
        ShowSocketErrorMessage();
        return;
    }
    beginGameOpen_ = false;
    CData::closeLoading();
    if (reply.parsed()) {
        restoreTutorial(reply.data()["guideId"].asInt());
        const std::string id = std::to_string(reply.data()["cid"].asInt());
        iosAndandroid::GetInstance()->CallbackSDK(HostCall::ReportUserId, jsonObject({{"UID", id}}));
    }
    if (showBattleDemo())
        awaitsDemo_ = eng::director().runningScene();
    else
        enterHub();
}

void LoginFlow::Reconnect() {
    CustomPopTest::closeTip();
    SocketManager::getInstance()->startSocket();
    chatConnect::dropCurrent();
    startOnScene(this, &LoginFlow::showThinkingTip, {kOverlayDelaySeconds, false});
    startOnScene(this, &LoginFlow::showConnectTip, {kGiveUpSeconds, false});
    startOnScene(this, &LoginFlow::WaitConnect, {kConnectPollSeconds, true});
}

void LoginFlow::showThinkingTip() {
    CData::showLoading();
}

void LoginFlow::WaitConnect() {
    if (SocketManager::getInstance()->GetServerState() != ServerState::Connected)
        return;
    eng::scheduler().stop(this, &LoginFlow::WaitConnect);

    const PlayerMgr::LoginData& login = PlayerMgr::GetInstance()->getLoginData();
    if (openLogin_)
        sendBody(cmd::kLogin, *openLogin_);
    else if (login.type.empty())
        endWaiting(); // Nobody has logged in yet, so there is nothing to take up.
    else
        sendBody(
            cmd::kReconnect,
            jsonObject({{"username", login.username}, {"password", login.password}, {"type", std::stoi(login.type)}}));
}

void LoginFlow::receiveReconnect(const Reply& reply) {
    if (reply.refused()) {
        ShowSocketErrorMessage();
        return;
    }
    endWaiting();
    if (beginGameOpen_)
        SendBeginGame();
    else if (awaitsDemo_ && awaitsDemo_->isRunning() && PlayerMgr::GetInstance()->getBattleIndex() == 0)
        PlayerMgr::setBattleDemo();
}

void LoginFlow::showConnectTip() {
    const ServerState state = SocketManager::getInstance()->GetServerState();
    if (state != ServerState::Connecting && state != ServerState::Connected)
        ShowSocketErrorMessage();
}

void LoginFlow::endWaiting() {
    eng::scheduler().stopAll(this);
    CData::closeLoading();
}

void LoginFlow::ShowSocketErrorMessage() {
    endWaiting();
    CustomPopTest::show(getConfigOfchinese("socketErrConnection"), getConfigOfchinese("socketErrTitle"),
                        {getConfigOfchinese("text_retry"), eng::weakCall(this, &LoginFlow::Reconnect)});
}
