/*
 * Keeps the team's numbers within their limits and answers rule questions about buffs, attributes
 * and leader skills. Buffs are stored by type, and their effects are read from the configuration
 * row when needed. The invincible buff feeds back into setHp.
 */
#include "player/TeamState.h"

#include "CData.h"
#include "rules/Kinds.h"

#include <cmath>

namespace {

constexpr int kInvincibleBuff = 16;
constexpr int kVampireBuff = 25;

bool beats(int attacker, int defender) {
    switch (attacker) {
    case Attribute::Fire: return defender == Attribute::Wood;
    case Attribute::Water: return defender == Attribute::Fire;
    case Attribute::Wood: return defender == Attribute::Water;
    case Attribute::Light: return defender == Attribute::Dark;
    case Attribute::Dark: return defender == Attribute::Light;
    default: return false;
    }
}

} // namespace

void TeamState::setHp(int hp) {
    hp_ = std::max(hp, isInvincible() ? 1 : 0);
}

// With a ceiling of 100, 130 is stored as 100. With a ceiling of 0, 30 leaves the gauge as it was,
// so the ceiling has to be set first.
void TeamState::setSp(int sp) {
    if (sp <= spCeiling_)
        sp_ = sp;
    else if (spCeiling_ > 0)
        sp_ = spCeiling_;
}

bool TeamState::setPlayerBuffMap(int buffId, int turns) {
    const tb_skillBuff_config* row = gameData().getConfigOfskillBuff(buffId);
    if (!row)
        return false;
    // The key is the type, so a second buff of the same type changes only the time; the first
    // one's buffId stays.
    const auto [buff, isNew] = buffs_.try_emplace(row->type, sBuffData{buffId, row->type, row->time});
    if (isNew)
        return true;
    if (turns == 0)
        buffs_.erase(buff);
    else
        buff->second.time = turns;
    return turns == 0;
}

bool TeamState::isInvincible() const {
    return buffs_.contains(kInvincibleBuff);
}

int TeamState::replyHpByVampireBuff(int amount) const {
    const auto buff = buffs_.find(kVampireBuff);
    const auto* row = buff == buffs_.end() ? nullptr : gameData().getConfigOfskillBuff(buff->second.buffId);
    // The product is taken in 64 bits so that large damage can't overflow. 250 damage at an
    // effect2 of 15 gives 37.5, floored to 37.
    return row ? static_cast<int>(std::floor(static_cast<float>(std::int64_t{amount} * row->effect2) / 100)) : 0;
}

bool TeamState::isCaptainIgnor(int hazard) const {
    return hazard >= 0 && hazard < std::ssize(ignored_) && ignored_[hazard] != 0;
}

TeamState::Matchup TeamState::getAttRatio(int attacker, int defender) {
    // Light and Dark beat each other, so this test comes first and both directions give Advantage.
    if (beats(attacker, defender))
        return Advantage;
    return beats(defender, attacker) ? Disadvantage : Neutral; // NOLINT(readability-suspicious-call-argument)
}

void TeamState::getTargetObject(int code, std::vector<int>& attributes) {
    int unit = 10000;
    // The leading digit belongs to Fire: 10010 flags the first and fourth attributes.
    for (int attribute = Attribute::Fire; attribute <= Attribute::kCount; ++attribute) {
        attributes.push_back(code / unit != 0 ? attribute : Attribute::None);
        code %= unit;
        unit /= 10;
    }
}

void TeamState::clearTeam() {
    const int attacker = attacker_;
    *this = TeamState();
    // The attacking pet's index outlives the reset.
    attacker_ = attacker;
}
