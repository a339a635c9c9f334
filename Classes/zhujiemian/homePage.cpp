/*
 * Shows the player's figures in the status bar and leads from the bottom menu to the hub's
 * screens. Loading registers the layer with the hub, listens for player information and asks for
 * it. Each good reply replaces the shared record in gameData(), from which the labels, bars and
 * stamina countdown are then drawn. The menu handlers save the edited teams before they move on,
 * except for the guild button, which only shows a notice.
 */
#include "zhujiemian/homePage.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "net/Requests.h"
#include "widgets/CountBadge.h"
#include "widgets/CustomPopTest.h"
#include "widgets/TimeText.h"
#include "zhujiemian/Shortcuts.h"
#include "zhujiemian/StatusRules.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kCountdownInterval = 0.5F;
constexpr float kTipHoldSeconds = 2;
constexpr int kTipZ = 2;

// Scales the bar to the filled share, kept within 0 and 1: 30 of 120 gives 0.25, 150 of 120 gives
// 1. A full value of 0 or less gives an empty bar instead of a division by zero.
void fillBar(eng::Node* bar, int value, int full) {
    bar->setScaleX(full > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(full), 0.F, 1.F) : 0);
}

// The teams are saved before the opener runs, so the request goes out ahead of anything the next
// screen asks for.
void leaveFor(void (HubNavigation::*opener)()) {
    playClick();
    hub().setGameBG(false);
    hub().send_2307();
    (hub().*opener)();
}

} // namespace

void homePageLayer::bind(eng::Binder& layout) {
    layout.member("chenghao", name_);
    layout.member("label_id", id_);
    layout.member("lv", level_);
    layout.member("vipLevel", vipLevel_);
    layout.member("shuijing", crystals_);
    layout.member("jinbi", coins_);
    layout.member("tili", stamina_);
    layout.member("tilicd", countdown_);
    layout.member("label_cd", countdownCaption_);
    layout.member("tip_lv", tipLevel_);
    layout.member("tip_exp", tipExperience_);
    layout.member("tip_next", tipNeeded_);
    layout.member("cishu_01", petsBadge_);
    layout.member("cishu_02", summonBadge_);
    layout.member("jingyanBar", experienceBar_);
    layout.member("tiliBar", staminaBar_);
    layout.member("show_tip_touch_rec", tipArea_);
    layout.member("tip_node", tip_);
    layout.member("ui_bottom", bottomMenu_);

    layout.button("kuaijie_shouye", this, &homePageLayer::openshouye);
    layout.button("kuaijie_huanshou", this, &homePageLayer::openhuanshou);
    layout.button("kuaijie_zhaohuan", this, &homePageLayer::openzhaohuan);
    layout.button("kuaijie_shangdian", this, &homePageLayer::openshangdian);
    layout.button("kuaijie_tujian", this, &homePageLayer::opentujian);
    layout.button("kuaijie_maoxian", this, &homePageLayer::openmaoxian);
    layout.button("kuaijie_zanweikaifang", this, &homePageLayer::openguild);
}

void homePageLayer::onLoaded() {
    shiftDown({bottomMenu_});
    // Through this pointer the hub has the pets badge recounted when pets change; while it is
    // null, the hub's huanshou_cishu does nothing.
    hub().statusBarLayer = this;

    CData& data = gameData();
    data.reducePoints = data.configValue("reducePoints");
    data.reduceCrystal = data.configValue("reduceCrystal");
    data.reduceGold = data.configValue("reduceGold");

    // The handler is registered before the request goes out, so the reply cannot miss it.
    listen(cmd::kPlayerInfo, this, &homePageLayer::rec_105);
    send_105();
    huanshou_cishu();
    tip_->setZ(kTipZ);
    hideTip();
    takeTouches(priority::kScreen);
}

void homePageLayer::send_105() {
    sendAndWait(cmd::kPlayerInfo);
}

void homePageLayer::rec_105(const Reply& reply) {
    CData::closeLoading();
    // An unreadable reply leaves the record as it was but still recounts the summon badge. One
    // that parses without being ok only closes the loading display.
    if (!reply.parsed())
        return zhaohuan_cishu();
    if (reply.ok()) {
        CData& data = gameData();
        // A reference to the shared record, not a copy, so showPlayer and updataTime below read
        // the same new values.
        const PlayerRecord& player = data.playerRecord = readPlayerRecord(reply.data());
        data.playerInfoTime = CData::getCurTime();
        data.crystalNum = player.gold;
        data.coin = player.coin;
        data.point = player.point;
        data.packageSize = player.packageSize;
        PlayerMgr::GetInstance()->setPlayerLv(player.level);
        showPlayer();
        updataTime();
        zhaohuan_cishu();
    }
}

void homePageLayer::showPlayer() {
    const PlayerRecord& player = gameData().playerRecord;
    name_->setText(player.rolename);
    id_->setNumber(player.characterId);
    level_->setNumber(player.level);
    vipLevel_->setNumber(player.vipleval);
    crystals_->setNumber(player.gold);
    coins_->setNumber(player.coin);
    stamina_->setText(formatText("%d / %d", player.tili, player.maxtili));
    fillBar(staminaBar_, player.tili, player.maxtili);

    const levelItemData* row = gameData().getConfigOfLevel(player.level);
    // At least 1, so a level without a row, or one that requires 0, still gives fillBar a usable
    // divisor. With 500 required and 420 gained, the bar stands at 0.84 and the tip says 80.
    const int needed = std::max(row ? row->ExpRequired : 0, 1);
    fillBar(experienceBar_, player.exp, needed);
    tipLevel_->setNumber(player.level);
    tipExperience_->setNumber(player.exp);
    // Never shows less than 1, even when the experience has reached the requirement.
    tipNeeded_->setNumber(std::max(needed - player.exp, 1));
}

// Reschedules itself every half second while time is left. At 0 it hides both labels and stops; it
// adds no stamina, and the next good reply starts it again if a point is due.
void homePageLayer::updataTime() {
    const double left = secondsToNextStamina(gameData().playerRecord, CData::getCurTime());
    countdown_->setVisible(left > 0);
    countdownCaption_->setVisible(left > 0);
    if (left > 0) {
        countdown_->setText(minutesText(left));
        scheduleOnce(&homePageLayer::updataTime, kCountdownInterval);
    }
}

void homePageLayer::huanshou_cishu() {
    showCount(petsBadge_, hub().getNewPetCount() + hub().getCanEvolutionPetCount());
}

void homePageLayer::zhaohuan_cishu() {
    showCount(summonBadge_, zhujiemian::getCommonPetDrawCount() + zhujiemian::getConvertPetCount());
}

void homePageLayer::openshouye() {
    playClick();
    returnHome();
}

void homePageLayer::openhuanshou() {
    leaveFor(&HubNavigation::openHuanShou);
}

void homePageLayer::openzhaohuan() {
    leaveFor(&HubNavigation::openZhaoHuan);
}

void homePageLayer::openshangdian() {
    leaveFor(&HubNavigation::openShop);
}

void homePageLayer::opentujian() {
    leaveFor(&HubNavigation::openTujian);
}

// Goes through enterStageMap instead of leaveFor because the map needs a mode and a bag check. The
// teams are saved even if a full bag then stops the way.
void homePageLayer::openmaoxian() {
    playClick();
    hub().setGameBG(false);
    hub().send_2307();
    enterStageMap(OpenMode::AdventureStages);
}

void homePageLayer::openguild() {
    playClick();
    showNotice(getConfigOfchinese("yet_open"));
}

bool homePageLayer::onTouchBegan(const eng::Touch& touch) {
    if (!tipArea_->windowBounds().contains(touch.location))
        return false;
    // The tip needs a hold of two seconds. Lifting the finger earlier runs hideTip, which cancels
    // the pending call.
    scheduleOnce(&homePageLayer::showTip, kTipHoldSeconds);
    return true;
}

void homePageLayer::showTip() {
    tip_->setVisible(true);
    play("tip");
}

void homePageLayer::hideTip() {
    tip_->setVisible(false);
    // Without this, a short tap would still bring up the tip after the finger had gone.
    unschedule(&homePageLayer::showTip);
}
