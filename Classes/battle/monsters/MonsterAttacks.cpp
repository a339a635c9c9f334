#include "battle/monsters/MonsterAttacks.h"

#include "battle/Config.h"
#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/field/Bullets.h"
#include "battle/field/Props.h"
#include "battle/hud/Gauges.h"
#include "battle/monsters/AttackWarnings.h"
#include "battle/monsters/HomingShots.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Reach.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"

#include "CData.h"

namespace battle {

bool MonsterAttacks::refshMonsterAttCd() {
    bool fired = false;
    for (const sMonsterItem& monster : fire_.monsters().all()) {
        if (const int skillId = monster.info->countDown(); skillId != 0) {
            createMonsterSkill(monster, skillId);
            fired = true;
        }
    }
    return fired;
}

void MonsterAttacks::createMonsterSkill(const sMonsterItem& monster, int skillId) {
    const eng::Node* node = monster.node;
    playEffectFor(0.5F, fire_, "ccb/effect/e_mskill.ccbi", node->position(), z::kSkills);
    monster.node->play("skill", [this, node, skillId] {
        const sMonsterItem* caster = fire_.monsters().find(node);
        const tb_monsterSkill_config* skill = gameData().getConfigOfmonsterSkill(skillId);
        if (caster && skill)
            showMonsterSkillAni(*caster, *skill);
    });
    Lessons::onMonsterSkill();
}

void MonsterAttacks::showMonsterSkillAni(const sMonsterItem& monster, const tb_monsterSkill_config& skill) {
    const eng::Vec2 origin = monster.node->position();
    const eng::Vec2 ball = fire_.ball().position();
    const int attribute = monster.info->getAttribute();
    const eng::Callback hit = showPlayerHurt(monster, skill);
    const auto showAt = [&](eng::Vec2 position) {
        return playEffect(fire_, skillFile(skill.ccbiPath), position, z::kSkills);
    };

    switch (skill.skillType) {
    case MonsterSkillType::Cross:
        playVoice(Voice::Beam, attribute);
        showAt(origin);
        for (const Beam beam : {Beam::Row, Beam::Column})
            if (const auto seconds = beamArrival(beam, origin, ball, kBallHalfSize))
                fire_.runSequence({act::delay(*seconds), act::call(hit)});
        break;
    case MonsterSkillType::Blast:
        playVoice(Voice::Beam, attribute);
        showAt(origin)->setScale(monsterBlastRadius(monster.info->isBoss()) / monsterBlastRadius(false));
        if (monsterBlastReaches(origin, monster.info->isBoss(), ball))
            hit();
        break;
    case MonsterSkillType::Fan: {
        playSound(GameAudio::SE_SHANXING);
        eng::Node* fan = playParticles(fire_, fanParticles(attribute), origin, z::kEffects);
        fan->setRotation(180);
        fan->setScale(kMonsterFanRadius / kTraitFanRadius);
        if (monsterFanReaches(origin, ball))
            hit();
        break;
    }
    case MonsterSkillType::Thunder:
        playVoice(Voice::Thunder, attribute);
        if (const auto point = fire_.warnings().takeThunderPoint(monster.info->getNpcTag())) {
            showAt(*point);
            if (thunderReaches(*point, ball))
                hit();
        }
        break;
    case MonsterSkillType::Bullets:
        playSound(GameAudio::SE_SANSHE);
        fire_.bullets().shoot(skill, *monster.node);
        break;
    case MonsterSkillType::Storm:
        playVoice(Voice::Storm, attribute);
        showAt({});
        hit();
        break;
    case MonsterSkillType::Disorder:
        playSound(GameAudio::SE_FANGZHI);
        fire_.props().showDisorder(skill.itemId, skill.count);
        break;
    case MonsterSkillType::Homing: playMonsterBulletAni(fire_, origin, ball, hit); break;
    default: break;
    }
}

eng::Callback MonsterAttacks::showPlayerHurt(const sMonsterItem& monster, const tb_monsterSkill_config& skill) {
    return [this, node = eng::Weak<eng::Node>(monster.node.get()), ratio = skill.ratio] {
        const sMonsterItem* caster = fire_.monsters().find(node);
        if (caster && attackingPet())
            fire_.gauges().hurt(calculateByMonster(*caster, ratio, MonsterHit::Cast, fire_.ball().position()));
    };
}

void MonsterAttacks::damageByMonsterSkillBody(const eng::Node& caster, const tb_monsterSkill_config& skill,
                                              eng::Node& touched) {
    const sMonsterItem* monster = fire_.monsters().find(&caster);
    if (monster && attackingPet())
        fire_.gauges().hurtByContact(calculateByMonster(*monster, skill.ratio, MonsterHit::Bullet, touched.position()));
}

int MonsterAttacks::calculateByMonster(const sMonsterItem& monster, int ratio, MonsterHit::Delivery delivery,
                                       eng::Vec2 position) {
    const tb_skillBuff_config* shield = teamBuff(BuffType::Shield);
    const int damage = monsterDamage({
        .attack = monster.info->getAttack(),
        .ratio = ratio,
        .delivery = delivery,
        .guards = guardsAgainst(fire_.team().captains(), monster.info->getAttribute()),
        .shield = shield ? shield->effect2 : 100,
        .petDefence = attackingPet()->getDefence(),
    });
    showDamageNumber(fire_, position, damage);
    if (const tb_skillBuff_config* thorns = teamBuff(BuffType::Thorns))
        fire_.monsters().hurt(monster, thornsDamage(damage, thorns->effect2));
    return damage;
}

} // namespace battle
