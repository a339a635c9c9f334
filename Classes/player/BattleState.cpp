/*
 * Keeps the current battle's stage, wave number and drops, from setBattleData() until
 * clearBattleData(). Waves count from 1 but drops and wave settings from 0, so the getters
 * subtract one.
 */
#include "player/BattleState.h"

#include "CData.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr int kMaxWaves = 5;

void dismissReinforcement() {
    // The first battle of all comes before the hub.
    if (zhujiemian* hub = zhujiemian::existing())
        hub->clearEmployFriend();
}

} // namespace

void BattleState::setBattleData(const JsonView& data, int chapter, int stage, int waveCount) {
    chapter_ = chapter;
    stage_ = stage;
    waveCount_ = waveCount;
    wave_ = 1;
    for (int index = 0; index < kMaxWaves; ++index) {
        // The reply's keys are "0" to "4": the drop of wave 1 is under "0". Waves without a filled
        // object get no entry.
        const JsonView drop = data[std::to_string(index)];
        if (drop.isObject() && drop.size() > 0) {
            // An entry already present is kept, so clearBattleData() has to run between battles.
            drops_.try_emplace(index, sBattleData{drop["monst"].asInt(), drop["petid"].asInt(), drop["stuffid"].asInt(),
                                                  drop["money"].asInt()});
        }
    }
    BattleRatingStarMgr::GetInstance()->setStarsCondition(chapter, stage);
}

void BattleState::clearBattleData() {
    dismissReinforcement();
    wave_ = 0;
    drops_.clear();
    clearTeam();
    clearShot();
}

const BattleState::sBattleData* BattleState::getBattleData() const {
    // In wave 3 this looks for key 2; after clearing, wave 0 gives -1, which is never stored,
    // hence null.
    const auto drop = drops_.find(wave_ - 1);
    return drop == drops_.end() ? nullptr : &drop->second;
}

int BattleState::getBattleinfo() const {
    const tb_zhanyi_ItemData* stage = gameData().getZhanYi(chapter_, stage_);
    return stage && wave_ >= 1 && wave_ <= kMaxWaves ? stage->mconfig[wave_ - 1] : 0;
}
