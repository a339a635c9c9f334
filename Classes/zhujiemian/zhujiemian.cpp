/*
 * Creates the hub, the single node that owns the session, purchases and tutorial helpers and
 * passes calls on to them. Its init registers the pet listeners, adds the status bar and starts
 * the session, then covers everything with a loading overlay. Once the hub has entered, the guide
 * begins as soon as the session no longer waits for bulletins. Pet replies go into the store first
 * and then refresh the badge and the leader.
 */
#include "zhujiemian/zhujiemian.h"

#include "Loading/Loading.h"
#include "PlayerMgr.h"
#include "engine/scene/Director.h"
#include "haoyou/shejiaoManager.h"
#include "lingqujiangli/rewardManager.h"
#include "net/Requests.h"
#include "widgets/TapSparkles.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/HomeTutorial.h"
#include "zhujiemian/HubPurchases.h"
#include "zhujiemian/HubSession.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhuangtaiLoad.h"

namespace {

constexpr int kStatusBarZ = 1;
constexpr int kSpecialLoadingZ = 2;
constexpr int kSpecialLoadingTag = 10000;
constexpr int kSparklesZ = 9;

eng::Weak<zhujiemian> instance;

} // namespace

zhujiemian& hub() {
    return *zhujiemian::getzhujiemian();
}

zhujiemian* zhujiemian::getzhujiemian() {
    // Creates the hub on first use; existing() is the way to ask for it without that side effect,
    // and may give null.
    return instance ? instance.get() : eng::create<zhujiemian>();
}

zhujiemian* zhujiemian::existing() {
    return instance;
}

void zhujiemian::install() {
    // A hub that already sits in a scene only resumes its session. Otherwise a new scene is made
    // around it, which also creates the hub if there is none.
    if (instance && instance->parent())
        instance->session_->resume();
    else
        eng::director().replaceScene(eng::Scene::create(getzhujiemian()));
}

bool zhujiemian::init() {
    // Must come first: the status bar created below calls hub() while loading, and with no
    // instance set that would start creating another hub.
    instance = this;
    session_ = eng::makeRef<HubSession>(*this);
    purchases_ = eng::makeRef<HubPurchases>();
    tutorial_ = eng::makeRef<HomeTutorial>();

    // Wraps an intake method so that the pets are stored before the badge and the leader, which
    // are worked out from them, are refreshed. homeLayer is null while no home page is there.
    const auto store = [this](int command, void (PetStore::*intake)(const JsonView&)) {
        listen(command, this, [this, intake](const Reply& reply) {
            (this->*intake)(reply);
            // The status bar, and in the tutorial the home page, are there before the pets.
            huanshou_cishu();
            if (homeLayer)
                homeLayer->showTeamIcon();
        });
    };
    store(cmd::kPetList, &zhujiemian::rec_406);
    store(cmd::kTeams, &zhujiemian::rec_2306);
    store(cmd::kMaterials, &zhujiemian::rec_410);
    store(cmd::kPetsChanged, &zhujiemian::rec_8888);

    addChild(homePage::create(), kStatusBarZ);
    addChild(TapSparkles::create(), kSparklesZ);
    session_->start();
    services_ = {shejiaoManager::getShejiaoData(), zhaohuanManager::getZhaohuanData(),
                 rewardManager::getrewardManager()};
    setGameBG(true);
    showSpecialLoading(false);
    return true;
}

void zhujiemian::onEnterFinished() {
    // Sets the menu music only if another type is on, so entering again does not set it anew.
    if (PlayerMgr* player = PlayerMgr::GetInstance(); player->getBGMType() != PlayerMgr::BGM_MENU)
        player->setBGM(PlayerMgr::BGM_MENU);
    if (session_->waitingForBulletins())
        schedule(&zhujiemian::startToShowGuide);
    else
        showGuide();
}

// Runs repeatedly until the bulletins are in, then unschedules itself so that the guide is started
// once.
void zhujiemian::startToShowGuide() {
    if (session_->waitingForBulletins())
        return;
    unschedule(&zhujiemian::startToShowGuide);
    showGuide();
}

void zhujiemian::openzhuangtaiLoad() {
    // If the page is not opened, the background and the hints stay untouched.
    if (!open(HubScreen::Home))
        return;
    setGameBG(true);
    tutorial_->showHomeHints();
}

void zhujiemian::showSpecialLoading(bool remove) {
    // The old overlay goes in either case, so showing it twice leaves one, not two.
    removeChildByTag(kSpecialLoadingTag);
    if (remove)
        return;
    // It waits for the bulletins however long they take: a slow reply is no broken connection.
    if (Loading* overlay = addChild(Loading::create(), kSpecialLoadingZ, kSpecialLoadingTag))
        overlay->SetAutoClose(false);
}

void zhujiemian::huanshou_cishu() {
    if (statusBarLayer)
        statusBarLayer->huanshou_cishu();
}

void zhujiemian::shejiao_cishu() {
    if (homeLayer)
        homeLayer->showAcRewardNum();
}

void zhujiemian::buyEnergy() {
    HubPurchases::buyEnergy();
}

void zhujiemian::buyPackageSize() {
    purchases_->buyPackageSize();
}

void zhujiemian::showBuyCrystalTip() {
    HubPurchases::showBuyCrystalTip();
}

void zhujiemian::packageFull() {
    purchases_->packageFull();
}

// On false the player has already been told through packageFull, so callers such as enterStageMap
// simply stop.
bool zhujiemian::checkBagRoom() {
    if (!isBagFull())
        return true;
    packageFull();
    return false;
}

void zhujiemian::openDailyTaskMsg() {
    session_->openDailyTaskMsg();
}

void zhujiemian::requestFriends() {
    session_->requestFriends();
}

void zhujiemian::requestAchievement() {
    session_->requestAchievement();
}

void zhujiemian::send_vipInfo() {
    sendAndWait(cmd::kVipInfo);
}

void zhujiemian::send_106() {
    sendAndWait(cmd::kCrystalShop);
}

void zhujiemian::showGuide() {
    tutorial_->showGuide();
}

void zhujiemian::click_summonBtn() {
    tutorial_->click_summonBtn();
}

void zhujiemian::click_zendraxBtn() {
    tutorial_->click_zendraxBtn();
}

void zhujiemian::click_battleBtn() {
    tutorial_->click_battleBtn();
}
