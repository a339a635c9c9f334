#pragma once

#include "battle/Collaborator.h"
#include "battle/rules/Damage.h"

struct sMonsterItem;

namespace battle {

/// The monsters' skills, and what they cost the team.
class MonsterAttacks : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Counts every monster down by a turn, and starts the skills that are due. True when there was one.
    bool refshMonsterAttCd();
    /// The monster winds up, and then strikes.
    void createMonsterSkill(const sMonsterItem& monster, int skillId);
    /// One of a monster's bullets has touched a unit.
    void damageByMonsterSkillBody(const eng::Node& caster, const tb_monsterSkill_config& skill, eng::Node& touched);

private:
    void showMonsterSkillAni(const sMonsterItem& monster, const tb_monsterSkill_config& skill);
    /// What hits the ball when it is called, unless the monster has gone by then.
    eng::Callback showPlayerHurt(const sMonsterItem& monster, const tb_monsterSkill_config& skill);
    /// What the team loses. The number is shown at `position`, and thorns pay the monster back.
    int calculateByMonster(const sMonsterItem& monster, int ratio, MonsterHit::Delivery delivery, eng::Vec2 position);
};

} // namespace battle
