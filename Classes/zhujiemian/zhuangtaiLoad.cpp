/*
 * Fills the home page from the player's record and connects its buttons to the hub. Loading places
 * the offers first, since the animations depend on where they stand and whether they are visible,
 * then adds the leader, effects and badges. Afterwards notifications refresh the reward and chat
 * badges, while the hub calls in to refresh the leader and the social badge. Most buttons go
 * through openOverPlain; the two map buttons use enterStageMap, which also checks the bag.
 */
#include "zhujiemian/zhuangtaiLoad.h"

#include "CData.h"
#include "chat/chatDataManager.h"
#include "engine/core/Notifications.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Director.h"
#include "engine/storage/Preferences.h"
#include "haoyou/shejiaoManager.h"
#include "help/HelpIndex.h"
#include "lingqujiangli/rewardManager.h"
#include "widgets/CountBadge.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/Shortcuts.h"
#include "zhujiemian/StatusRules.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kBehindButtonsZ = -1;

// The background is switched after the opener, so the plain one prevails over whatever the opener
// sets.
void openOverPlain(void (HubNavigation::*opener)()) {
    playClick();
    (hub().*opener)();
    hub().setGameBG(false);
}

} // namespace

void zhuangtaiLoadLayer::bind(eng::Binder& layout) {
    layout.member("duiyuan1", leaderPlace_);
    layout.member("kuaijie_maoxian", adventure_);
    layout.member("kuaijie_huodong", events_);
    layout.member("lock", lock_);
    layout.member("shuoming", description_);
    layout.member("node_shuoming", descriptionFrame_);
    layout.member("cishu_01", bulletinBadge_);
    layout.member("cishu_02", rewardBadge_);
    layout.member("cishu_03", chatBadge_);
    layout.member("cishu_04", socialBadge_);
    layout.member("option", otherMenu_);
    layout.member("LimitedTime", limitedTime_);
    layout.member("VIPMonth", monthCard_);
    layout.member("superBuy", specialOffer_);
    layout.member("sevenLogin", signIn_);

    layout.button("zhuye_gonggao", this, &zhuangtaiLoadLayer::gonggao);
    layout.button("zhuye_lingjiang", this, &zhuangtaiLoadLayer::lingjiang);
    layout.button("zhuye_qita", this, &zhuangtaiLoadLayer::qita);
    layout.button("zhuye_xianshi", this, &zhuangtaiLoadLayer::onClickLimitedTime);
    layout.button("zhuye_yueka", this, &zhuangtaiLoadLayer::onClickVIPMonth);
    layout.button("gam", this, &zhuangtaiLoadLayer::openGamPanel);
    layout.button("click_superBuy", this, &zhuangtaiLoadLayer::click_superBuy);
    layout.button("click_sevenLogin", this, &zhuangtaiLoadLayer::click_sevenLogin);
    // These two openers see to the sound and the background themselves.
    layout.button("zhuye_shouchong", &hub(), &HubNavigation::openFristRecharge);
    layout.button("ranking", &hub(), &HubNavigation::openStageRankingPanel);
    layout.button("kuaijie_maoxian", this, &zhuangtaiLoadLayer::maoxian);
    layout.button("kuaijie_huodong", this, &zhuangtaiLoadLayer::huodong);
    layout.button("zhuye_pk", this, &zhuangtaiLoadLayer::playerPK);
    layout.button("helpClick", this, &zhuangtaiLoadLayer::openGameHelp);
}

void zhuangtaiLoadLayer::onLoaded() {
    // From here on the hub can reach the page to refresh the leader and the social badge.
    hub().homeLayer = this;
    shiftDown({descriptionFrame_, events_, lock_, adventure_});
    // The shifts have to come before showTeamIcon, which reads leaderPlace_'s position once to set
    // the ends of the leader's movement. The float matters too: 1 / 3 in integers would be 0.
    shiftDown({leaderPlace_}, 1.F / 3);
    arrangeOffers();
    // The lock and the disabled button go together. Both are decided from the record as it stands
    // at loading, so a level gained later shows only when this runs again.
    lock_->setVisible(!eventsUnlocked());
    events_->setEnabled(eventsUnlocked());

    showTeamIcon();
    zhujiemian::showShuoMing(description_, getConfigOfPanelDec("zhuye02"));
    showFirstChargeAni();
    showSevenLoginAni();
    for (const int x : {150, 500})
        addAt(eng::Particles::create("particle/par01.plist"), {x, 290 - screenOffset()});

    // The bulletin badge is counted only here. The reward badge also follows kActivityChange, and
    // the social one the hub's shejiao_cishu.
    showBulletinCount();
    showCanReceiveCount();
    showAcRewardNum();
    eng::notifications().observe(kActivityChange, this, &zhuangtaiLoadLayer::getMessage);
    eng::notifications().observe(kChatUnreadChanged, this, &zhuangtaiLoadLayer::gmChat_cishu);
    hub().requestFriends();
}

void zhuangtaiLoadLayer::onEnter() {
    // The chat badge is counted on entering instead of in onLoaded; later changes arrive through
    // kChatUnreadChanged.
    gmChat_cishu();
}

// Closes the gaps that hidden offers leave. Hidden nodes keep their positions, so they still serve
// as the places to move to.
void zhuangtaiLoadLayer::arrangeOffers() {
    const PlayerRecord& player = gameData().playerRecord;
    monthCard_->setVisible(player.isBuyVIP);
    // Any positive superBuy hides the special offer, and the sign-in button takes its whole
    // position.
    if (player.superBuy > 0) {
        specialOffer_->setVisible(false);
        signIn_->setPosition(specialOffer_->position());
    }
    if (gameData().openEventIds.size() == 0) {
        limitedTime_->setVisible(false);
        // Only x is taken over; the month card keeps its own height.
        monthCard_->setX(limitedTime_->x());
    }
}

// The hub calls this after each pet or team reply, so it rebuilds the sprite only when the
// leader's template has changed.
void zhuangtaiLoadLayer::showTeamIcon() {
    const PetRef pet = hub().getTeamInfo().get(1);
    // Position 1 of the team is the leader; an empty one counts as template 0.
    const int templateId = pet ? pet->tempid : 0;
    // Stores the new id and compares the old one in a single step. Going from 12 to 12 returns and
    // leaves the movement undisturbed; 12 to 15 goes on. As the field starts at 0, a team without
    // a leader returns at once on the first call.
    if (std::exchange(leaderTemplate_, templateId) == templateId)
        return;
    // Removed before the template is looked up, so a leader without a known template leaves the
    // place empty instead of showing the previous one.
    removeChild(leader_);
    if (!gameData().getConfigOftb_pet_template(templateId))
        return;

    constexpr float kBobSeconds = 1.52F;
    const eng::Vec2 low = leaderPlace_->position() - eng::Vec2(0, 10);
    const eng::Vec2 high = leaderPlace_->position() + eng::Vec2(0, 10);
    leader_ = addAt(spriteLike(leaderPlace_, CData::getPetMonsterName(templateId)), low, kBehindButtonsZ);
    leader_->setName("leader");
    // Starts 10 below the place and rises to 10 above it, so one full round takes 3.04 seconds.
    leader_->run(act::forever(act::sequence({act::moveTo(kBobSeconds, high), act::moveTo(kBobSeconds, low)})));
}

// Relies on arrangeOffers having run: a hidden special offer gets no glow.
void zhuangtaiLoadLayer::showFirstChargeAni() {
    if (!specialOffer_->isVisible())
        return;
    // Two copies of one picture turn in opposite directions behind the button, each once around in
    // 4 seconds.
    for (const float turn : {360.F, -360.F}) {
        addAt(eng::Sprite::create("ccbResources/out_ui/choushou2.png"), specialOffer_->position(), kBehindButtonsZ)
            ->run(act::forever(act::rotateBy(4, turn)));
    }
}

void zhuangtaiLoadLayer::showSevenLoginAni() {
    std::vector<std::string> frames(4);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = formatText("ccbResources/out_ui/zhuye_sevenLogin%d.png", i);
    // The sprite starts without a picture and gets its frames from the animation; four frames of
    // 0.2 seconds make a loop of 0.8. It is a child of signIn_, so it moves along with the button.
    eng::Sprite* twinkle = signIn_->addChild(eng::Sprite::create(), 1);
    twinkle->setAnchor({0, 0});
    twinkle->run(act::forever(act::animate(std::move(frames), 0.2F)));
}

void zhuangtaiLoadLayer::showBulletinCount() {
    const auto isUnread = [](const bulletinContents& bulletin) {
        // A bulletin with no stored entry falls back to "0" and counts as unread; any other stored
        // value counts as read.
        return eng::preferences().getString(formatText("bulletin_%d", bulletin.id), "0") == "0";
    };
    showCount(bulletinBadge_, static_cast<int>(std::ranges::count_if(gameData().getCurBulletinContents(), isUnread)));
}

void zhuangtaiLoadLayer::showCanReceiveCount() {
    showCount(rewardBadge_, rewardManager::getrewardManager()->getTotalRecCount());
}

void zhuangtaiLoadLayer::showAcRewardNum() {
    showCount(socialBadge_, shejiaoManager::getShejiaoData()->waitingCount());
}

void zhuangtaiLoadLayer::gmChat_cishu() {
    const int unread = chatDataManager::getInstance()->getUnReadMsgNum();
    showCount(chatBadge_, unread);
    if (unread > 0) {
        // Stops the running pulse first, so that repeated notifications do not pile up several on
        // the same node. One beat lasts 0.7 seconds, between 0.85 and 0.9 of full size.
        otherMenu_->stopActions();
        otherMenu_->run(act::forever(act::sequence({act::scaleTo(0.35F, 0.85F), act::scaleTo(0.35F, 0.9F)})));
    }
}

void zhuangtaiLoadLayer::gonggao() {
    openOverPlain(&HubNavigation::openGonggao);
}

void zhuangtaiLoadLayer::lingjiang() {
    openOverPlain(&HubNavigation::openActivity);
}

void zhuangtaiLoadLayer::qita() {
    openOverPlain(&HubNavigation::openQita);
}

void zhuangtaiLoadLayer::onClickLimitedTime() {
    openOverPlain(&HubNavigation::openLimitedTimeActivityPanel);
}

void zhuangtaiLoadLayer::onClickVIPMonth() {
    openOverPlain(&HubNavigation::openVIPMonth);
}

void zhuangtaiLoadLayer::openGamPanel() {
    openOverPlain(&HubNavigation::openShejiao);
}

void zhuangtaiLoadLayer::click_superBuy() {
    openOverPlain(&HubNavigation::openSuperBuy);
}

void zhuangtaiLoadLayer::click_sevenLogin() {
    // Sign-in shares its screen with the reward button: lingjiang calls the same opener.
    openOverPlain(&HubNavigation::openActivity);
}

void zhuangtaiLoadLayer::maoxian() {
    playClick();
    enterStageMap(OpenMode::AdventureStages);
}

// The level is not checked here; onLoaded disables the button while events are locked.
void zhuangtaiLoadLayer::huodong() {
    playClick();
    enterStageMap(OpenMode::EventStages);
}

void zhuangtaiLoadLayer::playerPK() {
    playClick();
    showNotice(getConfigOfchinese("yet_open"));
}

void zhuangtaiLoadLayer::openGameHelp() {
    playClick();
    hub().removeChild1();
    // Added to the running scene directly, without going through one of the hub's openers.
    eng::director().runningScene()->addChild(HelpIndex::create());
}
