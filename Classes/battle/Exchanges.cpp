/*
 * Carries the battle's talk with the server: it sends the result and the wish for a revive, and
 * turns the replies into a victory screen, a way out or a revived team. report_ and
 * resultReceived_ see to it that one report is built and one readable result is acted on, while
 * revive_ tells whether a revive reply is awaited or the balance has to settle the matter.
 * listen() must run before any reply can arrive here. After a reconnect the same states choose
 * what is sent again.
 */
#include "battle/Exchanges.h"

#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/Turns.h"
#include "battle/Waves.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/Hud.h"
#include "battle/team/ActiveSkills.h"

#include "CData.h"
#include "Loading/Loading.h"
#include "LoginFlow.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "battle/BattleRevive.h"
#include "battle/battleResult.h"
#include "battle/battleResultPoint.h"
#include "engine/scene/Director.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "net/ReplyLimits.h"
#include "net/Requests.h"
#include "rules/StageRules.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace battle {
namespace {

/// The tutorial's first step in the hub; before it there is no hub below the battle.
constexpr int kHubReachedStep = 2000;

/// What lies under the first battle is the login screen, which the hub replaces.
void leaveForNewHub() {
    eng::director().popToRootScene();
    enterHub();
}

void refshDiamonds(const Reply& push) {
    CData::closeLoading();
    if (!push.ok())
        return;
    PlayerRecord& record = gameData().playerRecord;
    record.level = readCount(push.data()["level"]);
    record.exp = readAmount(push.data()["exp"]);
    record.gold = readAmount(push.data()["gold"]);
}

void receiveNewPet(const Reply& push) {
    for (const JsonView pet : push["change"])
        hub().battleresult_addPet(pet);
}

void recordResult(const JsonView& result) {
    const int chapter = result["zhangjie"].asInt();
    const int stage = result["zhanyi"].asInt();
    const int dungeonType = result["fbType"].asInt();
    levelMap().setBattleResultJson(result, chapter, stage, dungeonType);
    levelMap().setCurBattleStar(result["star_conditions"]);
    // A timed event stores its pass data here and leaves before the star list, which is for the
    // other kinds of stage.
    if (dungeonType == DungeonType::TimedEvent)
        return levelMap().setAliveFBPassJsonData(result["alivePassInfo"]);

    // With curStar 2 and star 3 an earlier battle did better, so its conditions are kept; with 3
    // and 3 this battle's own are stored.
    const bool betterBefore = result["curStar"].asInt() < result["star"].asInt();
    std::vector<int> stars = result[betterBefore ? "oldStar_conditions" : "star_conditions"].asInts();
    // Three flags, whatever came, so that the claim is not taken for a star.
    stars.resize(3);
    // The claim always lands at index 3, behind the flags at 0 to 2.
    stars.push_back(result["rewardRec"].asInt());
    levelMap().setFBPassStar(chapter, stage, stars);
}

} // namespace

void Exchanges::listen() {
    ::listen(cmd::kRevive, &fire_, [this](const Reply& reply) { receiveReviveMsg(reply); });
    ::listen(cmd::kBattleResult, &fire_, [this](const Reply& reply) { receiveBattleResult(reply); });
    ::listen(cmd::kPlayerInfo, &fire_, [this](const Reply& push) {
        // The new balance has to be in the record before settleRevive() compares it with the old
        // one.
        refshDiamonds(push);
        if (revive_ == Revive::InDoubt)
            settleRevive();
    });
    ::listen(cmd::kPetsChanged, &fire_, [](const Reply& push) { receiveNewPet(push); });
    ::listen(cmd::kReconnect, &fire_, [this] { receiveReconnect(); });
}

// The result

void Exchanges::showBattleOverTip() {
    // A filled report_ also marks the battle as given over to the server: it is not built a second
    // time, and gameReviveUI() makes no further offer.
    if (report_)
        return;
    playClick();
    report_ = jsonObject({
        {"characterId", gameData().getCharactorId()},
        {"maxBatter", fire_.combo().best()},
        {"totalBatter", fire_.combo().total()},
        {"result", fire_.waves().isWon()},
        {"totalRounds", fire_.hud().turn()},
        {"hpRatio", fire_.gauges().shownHpPercent()},
        {"attackWeaknessNum", BattleRatingStarMgr::GetInstance()->getAttackWeaknessNum()},
        {"useSkillNum", fire_.skills().timesUsed()},
    });
    requestBattleResult();
}

// Serves the first sending, the retry after an unreadable reply and the repeat after a reconnect.
// report_ must be filled, since it is read without a check.
void Exchanges::requestBattleResult() {
    fire_.hud().disablePause();
    sendBody(cmd::kBattleResult, *report_);
    showLoading();
    Lessons::sendGuideIdMsg();
}

void Exchanges::receiveBattleResult(const Reply& reply) {
    closeLoading();
    // Drops a result that was not asked for or has already been acted on. An unreadable reply
    // leaves resultReceived_ false, so the answer to a retry still gets through.
    if (!report_ || resultReceived_)
        return;
    // With the fireworks, this ends whatever else of the battle still runs.
    fire_.unscheduleAll();
    fire_.setCanShoot(false);
    if (!reply.parsed()) {
        return CustomPopTest::show(getConfigOfchinese("battle_result_unreadable"), {},
                                   {getConfigOfchinese("text_retry"), bound(&Exchanges::requestBattleResult)});
    }
    // Set before either way out, so that a repeated reply cannot open a second victory screen or
    // leave the scene twice.
    resultReceived_ = true;
    if (reply.ok())
        showVictory(reply.data());
    else
        leaveDefeated();
}

void Exchanges::showVictory(const JsonView& result) {
    Lessons::preventTheNoviceLead();
    recordResult(result);
    if (auto* victory = fire_.addChild(battleResult::create(), z::kPanels, tag::kVictory))
        victory->setBattleLayer(&fire_, result["curStar"].asInt(), result["star"].asInt());
}

void Exchanges::closeVictory() {
    if (stepDone(kHubReachedStep)) {
        fire_.addChild(battleResultPoint::create(), z::kPanels, tag::kFriendPoints);
    } else {
        player().clearBattleData();
        leaveForNewHub();
    }
}

void Exchanges::leaveDefeated() {
    player().clearBattleData();
    Lessons::preventBattleFailure();
    if (stepDone(kHubReachedStep))
        eng::director().popScene();
    else
        leaveForNewHub();
}

void Exchanges::askToLeave() {
    playClick();
    CustomPopTest::show(getConfigOfchinese("cnt_battle"), getConfigOfchinese("title_exitBattle"),
                        {getConfigOfchinese("btn_battleContinue"), playCancel},
                        {getConfigOfchinese("btn_exitBattle"), bound(&Exchanges::showBattleOverTip)});
}

// The revive

void Exchanges::gameReviveUI() {
    if (!report_)
        BattleRevive::showRevive(&fire_, &Fire::gameQuitUI, &Fire::confirmRevive);
}

void Exchanges::requestRevive() {
    // A balance known to be too small sends no request and ends in the same notice as a refusal by
    // the server.
    if (gameData().playerRecord.gold < kRevivePrice)
        return refuseRevive();
    revive_ = Revive::Requested;
    // Noted before the request goes out, because settleRevive() needs the balance from before any
    // payment.
    crystalsBeforeRevive_ = gameData().playerRecord.gold;
    showLoading();
    sendRequest(cmd::kRevive);
}

void Exchanges::receiveReviveMsg(const Reply& reply) {
    // Lets through only the reply that is awaited. Once the state is InDoubt, a late one is
    // ignored, so it cannot revive the team on top of settleRevive().
    if (revive_ != Revive::Requested)
        return;
    // Such a reply says neither yes nor no, so the revive is neither granted nor refused on it.
    if (!reply.isObject())
        return doubtRevive();
    revive_ = Revive::None;
    closeLoading();
    if (reply.ok())
        fire_.turns().revive();
    else
        refuseRevive();
}

void Exchanges::doubtRevive() {
    revive_ = Revive::InDoubt;
    showLoading();
    sendRequest(cmd::kPlayerInfo);
}

void Exchanges::settleRevive() {
    revive_ = Revive::None;
    closeLoading();
    // If 30 was noted, a balance of 24 now counts as a paid revive and brings the team back, while
    // 30 means that nothing was taken and the offer is shown again.
    if (gameData().playerRecord.gold < crystalsBeforeRevive_)
        fire_.turns().revive();
    else
        gameReviveUI();
}

// The notice is handed showBattleOverTip(), so a refused revive leads on to the report of the
// battle.
void Exchanges::refuseRevive() {
    showNotice(getConfigOfchinese("title_grystalNum"), bound(&Exchanges::showBattleOverTip),
               getConfigOfchinese("title_grystalNumTitle"));
}

void Exchanges::askToGiveUp() {
    CustomPopTest::show(getConfigOfchinese("cnt_battle"), getConfigOfchinese("title_quit"),
                        {getConfigOfchinese("btn_no"), bound(&Exchanges::gameReviveUI)},
                        {getConfigOfchinese("btn_ok"), bound(&Exchanges::showBattleOverTip)});
}

// The connection

void Exchanges::receiveReconnect() {
    closeLoading();
    // An unanswered report goes first and is sent again unchanged. A revive, whether requested or
    // already in doubt, is not requested again; only the balance is asked for.
    if (report_ && !resultReceived_)
        requestBattleResult();
    else if (revive_ != Revive::None)
        doubtRevive();
}

void Exchanges::showLoading() {
    // Removes an earlier loading screen first, so that repeated requests do not stack several
    // under the one tag that closeLoading() looks for.
    closeLoading();
    fire_.addChild(Loading::create(), z::kBanners, kLoadingTag);
}

void Exchanges::closeLoading() {
    fire_.removeChildByTag(kLoadingTag);
}

} // namespace battle
