/*
 * Loads the hub's data after login and handles the replies and pushes that concern the whole run.
 * init() registers the handlers, then start() puts its questions to the server through one
 * StartRequests object, which also lets resume() repeat those without an answer. The bulletins'
 * reply drives what follows: it picks the first screen and, once the main tutorial is over, asks
 * for the achievements. A purchase left in the settings is sent again at each start until a
 * readable answer has come.
 */
#include "zhujiemian/HubSession.h"

#include "CData.h"
#include "LoginFlow.h"
#include "PlayerMgr.h"
#include "engine/storage/Preferences.h"
#include "guide/GuideMgr.h"
#include "haoyou/shejiaoManager.h"
#include "iosAndandroid.h"
#include "lingqujiangli/rewardManager.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// The settings in which the host leaves a purchase that the server has yet to credit.
constexpr const char* kReceiptKey = "receipt";
constexpr const char* kProductKey = "productID";

void send_1017() {
    sendRequest(cmd::kBulletins);
}

void send_406() {
    sendRequest(cmd::kPetList);
}

void send_410() {
    sendRequest(cmd::kMaterials);
}

void send_1100() {
    sendRequest(cmd::kOpenEvents);
}

} // namespace

bool HubSession::init() {
    // Needed before the first reply, since rec_1017 asks for the achievements through it.
    requests_ = eng::makeRef<StartRequests>();
    listen(cmd::kBulletins, this, &HubSession::rec_1017);
    listen(cmd::kOpenEvents, this, &HubSession::rec_1100);
    listen(cmd::kVipInfo, this, &HubSession::rec_vipInfo);
    listen(cmd::kReceipt, this, &HubSession::rec_receipt);
    listen(cmd::kAchievements, this, &HubSession::receiveAchievement);
    listen(cmd::kReportAchievement, this, &HubSession::achievment);
    listen(cmd::kReportScore, this, &HubSession::Billboard);
    listen(cmd::kLoginAgain, this, &HubSession::disconnect);
    listen(cmd::kRepeatLogin, this, &HubSession::repeatLogin);
    return true;
}

void HubSession::start() {
    // The status bar and the social service ask for these themselves.
    requests_->await(cmd::kPlayerInfo, homePageLayer::send_105);
    requests_->await(cmd::kMailList, shejiaoManager::send_501);

    requests_->send(cmd::kBulletins, send_1017);
    requests_->send(cmd::kPetList, send_406);
    // The teams name pets, so they are asked for after them.
    requests_->send(cmd::kTeams, PetStore::send_2306);
    requests_->send(cmd::kMaterials, send_410);
    requests_->send(cmd::kOpenEvents, send_1100);
    requests_->send(cmd::kVipInfo, zhujiemian::send_vipInfo);
    openDailyTaskMsg();
    // The lambda holds its own copy of the receipt, since the request may be repeated long after
    // start() has returned.
    if (const std::string receipt = eng::preferences().getString(kReceiptKey); !receipt.empty())
        requests_->send(cmd::kReceipt, [receipt] { send_receipt(receipt); });
}

void HubSession::send_receipt(const std::string& receipt) {
    sendAndWait(cmd::kReceipt, {{"receipt", receipt}});
}

void HubSession::openDailyTaskMsg() {
    if (!stepDone(milestone::kMainTutorialOver))
        return;
    rewardManager* rewards = rewardManager::getrewardManager();
    // An empty table counts as not yet loaded, so calling this again asks only for what is still
    // missing.
    if (rewards->getDailySize() == 0) {
        requests_->send(cmd::kDailyTasks, eng::weakCall(rewards, &rewardManager::send_1110));
        // The tables lead on to the sign-in state, which may get lost in its turn.
        requests_->send(cmd::kSignInState, rewardManager::send_10031);
    }
    if (rewards->getAimSize() == 0)
        requests_->send(cmd::kTargetTasks, eng::weakCall(rewards, &rewardManager::send_1112));
}

void HubSession::requestFriends() {
    // The old value is returned while true is stored, so the first call goes on and later ones
    // stop here.
    if (std::exchange(friendsRequested_, true))
        return;
    requests_->await(cmd::kFriendList, [] { sendRequest(cmd::kFriendList); });
    shejiaoManager::getShejiaoData()->send_10021();
}

void HubSession::requestAchievement() {
    requests_->send(cmd::kAchievements, [] { sendRequest(cmd::kAchievements); });
}

void HubSession::rec_1017(const Reply& reply) {
    gameData().setCurBulletinContents(reply.data(), reply["sysBulletin"]);
    if (stepDone(milestone::kMainTutorialOver)) {
        hub_.openGonggao();
        requestAchievement();
    } else {
        waitingForBulletins_ = false;
    }
    // openGonggao() may have left the bulletins closed, and during the tutorial it is not called
    // at all; in both cases the home page becomes the first screen.
    if (!hub_.isOpen(HubScreen::Bulletins))
        hub_.openzhuangtaiLoad();
    hub_.showSpecialLoading(true);
}

void HubSession::rec_1100(const Reply& reply) {
    // Closed before the checks, so that a refused or unreadable reply does not leave the overlay
    // up; the old event list then stays.
    CData::closeLoading();
    if (reply.parsed() && !reply.refused())
        gameData().openEventIds = reply.data();
}

void HubSession::rec_vipInfo(const Reply& reply) {
    CData::closeLoading();
    if (reply.parsed() && !reply.refused())
        gameData().setVipInfo(reply.data());
}

void HubSession::rec_receipt(const Reply& reply) {
    CData::closeLoading();
    // An unreadable reply keeps the receipt in the settings for the next start. A refusal counts
    // as an answer: it is reported as a failed payment, and the receipt is dropped all the same.
    if (!reply.parsed())
        return;
    iosAndandroid::GetInstance()->setPayResult(!reply.refused());
    eng::preferences().setString(kProductKey, {});
    eng::preferences().setString(kReceiptKey, {});
    zhujiemian::send_vipInfo();
}

void HubSession::receiveAchievement(const Reply& reply) {
    if (reply.ok())
        PlayerMgr::GetInstance()->setAcRewardIndex(reply["rewardIndex"].asInt(), reply["point"].asInt());
}

void HubSession::achievment(const Reply& push) {
    if (!push.parsed())
        return;
    // The pushed id is an array; its second element goes to the host, as text.
    iosAndandroid::GetInstance()->CallbackSDK(HostCall::Achievement, jsonObject({{"index", push["id"][1].asString()}}));
}

void HubSession::Billboard(const Reply& push) {
    if (!push.parsed())
        return;
    iosAndandroid::GetInstance()->CallbackSDK(
        HostCall::Score, jsonObject({{"count", push["count"].asInt()}, {"type", push["type"].asInt()}}));
}

void HubSession::disconnect() {
    logInAgain();
}
