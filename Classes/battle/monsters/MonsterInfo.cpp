/*
 * Keeps the state of one monster in battle: its health, its buffs and the countdown to its next
 * skill. takeDamage() lowers the health through setHp(), countDown() alternates between up to two
 * skills, and updateBuff() ages the buffs by a turn. monsterInfo() leads from a scene node back to
 * this state.
 */
#include "battle/monsters/MonsterInfo.h"

#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/rules/Types.h"

#include "CData.h"

namespace {

constexpr int kLessonHp = 50;

} // namespace

// The start of countdown_ is read through skillSlot_, so skillSlot_ has to be declared before it
// in the class. A monster whose first skill id is 0 starts with the second slot.
MonsterInfo::MonsterInfo(const configMonsterItem& row, int number)
    : row_(row), number_(number), hp_(row.hp), attribute_(row.attrType), skillSlot_(row.skill_id[0] != 0 ? 0 : 1),
      countdown_(row.skill_bouts[skillSlot_]) {}

bool MonsterInfo::isBoss() const {
    return getNpcType() == battle::kBossType;
}

float MonsterInfo::getDefence() const {
    const auto* buff = gameData().getConfigOfskillBuff(getBuffId(battle::BuffType::DefenceBreak));
    return battle::brokenDefence(row_.def, buff ? buff->effect2 : 0);
}

// Only an exact 0 is lifted to 50, which is why takeDamage() has to stop at 0: in such a lesson,
// 30 health less 45 gives 0, and then 50.
void MonsterInfo::setHp(int hp) {
    hp_ = hp == 0 && battle::Lessons::keepsMonstersAlive() ? kLessonHp : hp;
}

void MonsterInfo::takeDamage(eng::Vec2 position, eng::Node& layer, int amount) {
    dropHpAni(position, layer, amount);
    setHp(std::max(hp_ - amount, 0));
}

void MonsterInfo::dropHpAni(eng::Vec2 position, eng::Node& layer, int amount) const {
    battle::showDamageNumber(layer, position, amount, isBoss());
}

void MonsterInfo::noteKillingBlow() {
    // The exchange stands last in the test, so a boss that is still alive does not use up
    // slowState_.
    if (isBoss() && hp_ <= 0 && std::exchange(slowState_, false))
        slowMotion_ = true;
}

// With two skills and bouts of 3 and 2, two calls return 0 and the third returns the first skill;
// then one call returns 0 and the next returns the second. The skill is read before the slot
// changes. A monster without a skill just counts on below zero.
int MonsterInfo::countDown() {
    const int skill = getSkillId();
    if (countdown_ != 1 || skill == 0) {
        --countdown_;
        return 0;
    }
    if (row_.skill_id[1 - skillSlot_] != 0)
        skillSlot_ = 1 - skillSlot_;
    countdown_ = row_.skill_bouts[skillSlot_];
    return skill;
}

void MonsterInfo::setMosterBuffMap(int buffId, int turns) {
    const tb_skillBuff_config* row = gameData().getConfigOfskillBuff(buffId);
    if (!row)
        return;
    const auto [buff, added] = buffs_.try_emplace(row->type, sBuffData{buffId, row->type, row->time});
    if (!added)
        buff->second.time = turns;
}

void MonsterInfo::updateBuff() {
    // Erasing comes before counting, so a buff with 2 turns left survives this call with 1 and
    // goes at the next.
    std::erase_if(buffs_, [](const auto& buff) { return buff.second.time == 1; });
    for (auto& [type, buff] : buffs_)
        --buff.time;
}

sBuffData MonsterInfo::buffOf(int type) const {
    const auto buff = buffs_.find(type);
    return buff == buffs_.end() ? sBuffData() : buff->second;
}

MonsterInfo* battle::monsterInfo(const eng::Node* node) {
    // The user data carries no type of its own, so the tag has to vouch for the cast.
    return node && node->tag() == tag::kMonster ? static_cast<MonsterInfo*>(node->userData()) : nullptr;
}
