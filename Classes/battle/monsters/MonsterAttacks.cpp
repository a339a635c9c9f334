/*
 * Turns the monsters' countdowns into strikes, and the strikes into damage for the team.
 * refshMonsterAttCd() finds the skills that are due, createMonsterSkill() plays the winding-up,
 * and its callback goes on to showMonsterSkillAni(), which chooses how the skill reaches the ball.
 * Casts report through the callback from showPlayerHurt() and bullets through
 * damageByMonsterSkillBody(); both meet in calculateByMonster(), whose result goes to the gauges.
 * Time passes between these steps, so the monster is looked up anew after each wait.
 */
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
namespace {

/// One use of a skill that has to reach the ball.
struct Cast {
    // The references are meant to last only through showMonsterSkillAni(), so whatever happens
    // later may take a copy of hit, but not the cast itself.
    Fire& fire;
    const MonsterInfo& monster;
    const tb_monsterSkill_config& skill;
    eng::Vec2 origin;
    eng::Callback hit;

    [[nodiscard]] eng::Vec2 ball() const { return fire.ball().position(); }

    eng::Node* show(Voice voice, eng::Vec2 position) const {
        playVoice(voice, monster.getAttribute());
        return playEffect(fire, skillFile(skill.ccbiPath), position, z::kSkills);
    }

    void cross() const {
        // Beams whose layout cannot be read are not seen, and so do not hurt.
        if (!show(Voice::Beam, origin)->timelines())
            return;
        // The reach is settled now, with the ball where it stands, and only the hurt waits for the
        // beam to arrive. Row and column are tested apart, so a ball that both reach is hurt
        // twice.
        for (const Beam beam : {Beam::Row, Beam::Column})
            if (const auto seconds = beamArrival(beam, origin, ball(), kBallHalfSize))
                fire.runSequence({act::delay(*seconds), act::call(hit)});
    }

    void attackPlayerByAreaSpeSkill() const {
        show(Voice::Beam, origin)->setScale(monsterBlastRadius(monster.isBoss()) / monsterBlastRadius(false));
        if (monsterBlastReaches(origin, monster.isBoss(), ball()))
            hit();
    }

    void attackPlayerBySectorSkill() const {
        playSound(GameAudio::SE_SHANXING);
        eng::Node* fan = playParticles(fire, fanParticles(monster.getAttribute()), origin, z::kEffects);
        fan->setRotation(180);
        fan->setScale(kMonsterFanRadius / kTraitFanRadius);
        if (monsterFanReaches(origin, ball()))
            hit();
    }

    void thunder() const {
        // The strike lands where the ball stood at the warning, not where it is now, so the player
        // can move out of it. Taking the point uses it up; without one there is only the sound.
        const auto point = fire.warnings().takeThunderPoint(monster.getNpcTag());
        if (!point)
            return playVoice(Voice::Thunder, monster.getAttribute());
        show(Voice::Thunder, *point);
        if (thunderReaches(*point, ball()))
            hit();
    }
};

} // namespace

bool MonsterAttacks::refshMonsterAttCd() {
    bool fired = false;
    // Goes on after a monster has fired, since countDown() is also what takes the turn off the
    // others.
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
    // The monster can be gone by the time this calls back, so the callback keeps the node just as
    // a key for the lookup, and the skill by its id.
    monster.node->play("skill", [this, node, skillId] {
        const sMonsterItem* caster = fire_.monsters().find(node);
        const tb_monsterSkill_config* skill = gameData().getConfigOfmonsterSkill(skillId);
        if (caster && skill)
            showMonsterSkillAni(*caster, *skill);
    });
    Lessons::onMonsterSkill();
}

void MonsterAttacks::showMonsterSkillAni(const sMonsterItem& monster, const tb_monsterSkill_config& skill) {
    const Cast cast{fire_, *monster.info, skill, monster.node->position(), showPlayerHurt(monster, skill)};
    switch (skill.skillType) {
    case MonsterSkillType::Cross: cast.cross(); break;
    case MonsterSkillType::Blast: cast.attackPlayerByAreaSpeSkill(); break;
    case MonsterSkillType::Fan: cast.attackPlayerBySectorSkill(); break;
    case MonsterSkillType::Thunder: cast.thunder(); break;
    case MonsterSkillType::Bullets:
        playSound(GameAudio::SE_SANSHE);
        fire_.bullets().shoot(skill, *monster.node);
        break;
    // A storm has no reach to test: it hurts wherever the ball is.
    case MonsterSkillType::Storm:
        cast.show(Voice::Storm, {});
        cast.hit();
        break;
    case MonsterSkillType::Disorder:
        playSound(GameAudio::SE_FANGZHI);
        fire_.props().showDisorder(skill.itemId, skill.count);
        break;
    // The shots fly to where the ball is now, and each calls hit on arrival without asking whether
    // the ball is still there.
    case MonsterSkillType::Homing: playMonsterBulletAni(fire_, cast.origin, cast.ball(), cast.hit); break;
    default: break;
    }
}

eng::Callback MonsterAttacks::showPlayerHurt(const sMonsterItem& monster, const tb_monsterSkill_config& skill) {
    // Copies the ratio and holds the node weakly, because beams and shots call this well after the
    // cast. The damage is worked out only then, so it counts the buffs and the attacking pet of
    // that moment.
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

// Needs an attacking pet, which both callers test for, as its defence is read unchecked. The
// callers pass the result on to the gauges, so the number and the thorns come before the team's
// own loss.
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
    // Thorns are reckoned from the damage that the team takes, after guards, shield and defence,
    // and not from the monster's bare attack.
    if (const tb_skillBuff_config* thorns = teamBuff(BuffType::Thorns))
        fire_.monsters().hurt(monster, thornsDamage(damage, thorns->effect2));
    return damage;
}

} // namespace battle
