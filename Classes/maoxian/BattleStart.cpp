/*
 * Takes the player from the selected stage into a battle. The request is sent only after the
 * stamina checks, and the level and experience of that moment are kept for later comparison. The
 * reply is accepted only while one is awaited; it then hands the battle data to the player manager
 * and changes the scene.
 */
#include "CData.h"
#include "PlayerMgr.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "rules/StageRules.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

void lackEnergy_ok() {
    playClick();
    hub().buyEnergy();
}

void lackEnergy_cancel() {
    playCancel();
}

} // namespace

float LevelMapMgr::getEnergyRate() const {
    // The first matching event wins; further ones on the same chapter are not multiplied in.
    // Without a match the rate is 1, the normal cost.
    for (const AliveFBInfo& event : commonEvents_) {
        if (event.chapterId == chapter_ && event.fbType == AliveFBInfo::EnergyRate)
            return rateFromPercent(event.fbRate);
    }
    return 1;
}

int LevelMapMgr::energyCost(const tb_zhanyi_ItemData& stage) const {
    return staminaCost(stage, getEnergyRate());
}

void LevelMapMgr::showLackOfEnergy() {
    CustomPopTest::show(getConfigOfchinese("lack_energy"), {}, {getConfigOfchinese("btn_no"), lackEnergy_cancel},
                        {getConfigOfchinese("btn_ok"), lackEnergy_ok});
}

void LevelMapMgr::send_battleBegin(bool showLoading) {
    PlayerRecord& player = gameData().playerRecord;
    if (stepDone(milestone::kDemoBattleWon)) {
        const tb_zhanyi_ItemData* stage = gameData().getZhanYi(chapter_, stage_);
        const int cost = stage ? energyCost(*stage) : 0;
        // The maximum is tested first, since buying stamina is no help against it: cost 30 with a
        // maximum of 25 ends here, while cost 30 with a maximum of 40 and 20 left leads to the
        // offer to buy.
        if (cost > player.maxtili) {
            showNotice(getConfigOfchinese("lack_max_energy"));
            return;
        }
        if (cost > player.tili) {
            showLackOfEnergy();
            return;
        }
    } else {
        // Until the demo battle is won there is no stamina check, and every attempt starts from
        // level 1 without experience.
        player.level = 1;
        player.exp = 0;
    }
    beginLevel_ = player.level;
    beginExperience_ = player.exp;

    // Allows exactly one reply to be handled; a failed or refused one uses it up too.
    awaitsBattle_ = true;
    // The request spells the chapter's member differently from every reply.
    sendRequest(cmd::kBattleStart, {{"type", dungeonType_}, {"zhengjie", chapter_}, {"zhanyi", stage_}});
    if (showLoading)
        CData::showLoading();
}

void LevelMapMgr::rec_battleBegin(const Reply& reply) {
    // One that comes unasked would start a battle on top of the running one.
    if (!std::exchange(awaitsBattle_, false))
        return;
    CData::closeLoading();
    if (!reply.ok()) {
        // The screen that asks for the very first battle has nothing else to offer; the box's retry asks again.
        if (!zhujiemian::existing())
            gameData().ShowSocketErrorMessage();
        return;
    }
    // A reply can be ok and still carry a message, which means a refusal: no battle starts.
    if (!reply.message().empty())
        return showRefusal(reply);
    PlayerMgr::GetInstance()->setBattleData(reply.data(), chapter_, stage_, getBureauByZhanYi(chapter_, stage_));
    PlayerMgr::changeBattleScene();
}
