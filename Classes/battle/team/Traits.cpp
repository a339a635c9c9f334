/*
 * Releases the special attack of the attacking pet, or of a prop, at the point kept by PlayerMgr.
 * A collision spends one of the pet's releases; otherwise a waiting prop gets its chance. The
 * table row's type then picks the form of the attack, which shows itself and hurts the monsters
 * that it reaches. Damage goes through one common method, except for bullets, which are handed on
 * to the field.
 */
#include "battle/team/Traits.h"

#include "battle/Config.h"
#include "battle/Effects.h"
#include "battle/Lessons.h"
#include "battle/field/Bullets.h"
#include "battle/hud/ComboCounter.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Reach.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"

#include "CData.h"

namespace battle {
namespace {

/// A prop's skill has a row for each attribute, this far apart.
constexpr int kPropSkillStride = 10000;

/// One release of a trait. A copy may wait for a beam to arrive.
struct Release {
    // Copies share these two references, so the battle layer and the table row have to outlive the
    // wait of a beam.
    Fire& fire;
    const tb_specialSkill_config& trait;
    eng::Vec2 origin;
    /// The attacking pet's.
    int attribute;

    // Looks the monster up again by its node, because a delayed call may come after it has left
    // the field. Without a monster or an attacking pet nothing happens. The attack value is the
    // pet's, while attribute and ratio are the trait's.
    void damageBySpecialSkill(const eng::Node* node) const {
        const sMonsterItem* monster = fire.monsters().find(node);
        const Petinfo* pet = attackingPet();
        if (monster && pet) {
            fire.monsters().hurt(*monster, traitDamage(damageFactors(), pet->getAttack(), trait.attribute, trait.ratio,
                                                       monster->info->asDefender()));
        }
    }

    /// Also counts a hit and drops an orb.
    template <class Reaches>
    void damageArea(Reaches reaches) const {
        for (const sMonsterItem& monster : fire.monsters().all()) {
            if (!reaches(monster.node->position(), monster.info->isBoss()))
                continue;
            // While hits are not open the damage is still dealt, but it adds nothing to the combo
            // and drops no orb.
            if (player().isOpenHits()) {
                fire.combo().showHits(ComboCounter::ByTrait);
                fire.combo().dropSpAni(monster.node->position());
            }
            damageBySpecialSkill(monster.node);
        }
    }

    void show(Voice voice, eng::Vec2 position) const {
        playVoice(voice, attribute);
        playEffect(fire, skillFile(trait.effectName), position, z::kSkills);
    }

    /// Particles that point the way that the ball was going.
    void playSpeskillParticleEffect(const std::string& file) const {
        // The heading runs from the ball to the point of release. A heading of 90 degrees leaves
        // the particles unturned, and one of 0 turns them by 90.
        const float heading = eng::degrees((origin - fire.ball().position()).angle());
        playParticles(fire, file, origin, z::kEffects)->setRotation(90 - heading);
    }

    void playSoundSoon(GameAudio::eSOUNDEFFECT sound) const {
        fire.runSequence({act::delay(0.3F), act::call([sound] { playSound(sound); })});
    }

    void beams(std::initializer_list<Beam> ways) const {
        show(Voice::Beam, origin);
        // Each beam is checked by itself, so a monster that both arms of a cross reach is hurt
        // twice. The effect is shown once for all of them.
        for (const Beam beam : ways) {
            for (const sMonsterItem& monster : fire.monsters().all()) {
                const float halfSize = monsterHalfSize(monster.info->isBoss());
                const auto seconds = beamArrival(beam, origin, monster.node->position(), halfSize);
                // Copies the whole release, since the original is a local of createSpecialBody and
                // gone when the delay ends. The node is held weakly, so that waiting does not keep
                // a dead monster's node alive.
                const auto showMonsterHurt = [*this, node = eng::Weak<eng::Node>(monster.node.get())] {
                    damageBySpecialSkill(node);
                };
                // No arrival time means that the beam misses this monster.
                if (seconds)
                    fire.runSequence({act::delay(*seconds), act::call(showMonsterHurt)});
            }
        }
    }

    void attackMonsterByAreaSpeSkill() const {
        show(Voice::Blast, origin);
        damageArea([this](eng::Vec2 monster, bool boss) { return traitBlastReaches(origin, monster, boss); });
    }

    void bullets() const {
        playSoundSoon(GameAudio::SE_SANSHE);
        fire.bullets().shoot(trait);
    }

    void thunderclap() const {
        const auto& monsters = fire.monsters().all();
        // Compares HP as such and not as a share: a monster with 200 of 200 is chosen over one
        // with 300 of 10000. On a tie the first in the list is hit.
        const auto weakest = std::min_element(monsters.begin(), monsters.end(), [](const auto& a, const auto& b) {
            return a.info->getHp() < b.info->getHp();
        });
        if (weakest == monsters.end())
            return;
        show(Voice::Thunder, weakest->node->position());
        playParticles(fire, "particle/collide/par09.plist", weakest->node->position(), z::kTop);
        damageBySpecialSkill(weakest->node);
    }

    void attackMonsterBySectorSkill() const {
        playSoundSoon(GameAudio::SE_SHANXING);
        playSpeskillParticleEffect(fanParticles(attribute));
        // The fan opens from the line between the ball and the point of release, so both go into
        // the test.
        const eng::Vec2 ball = fire.ball().position();
        damageArea([&](eng::Vec2 monster, bool boss) { return traitFanReaches(ball, origin, monster, boss); });
    }

    void fullScreenDamage() const {
        show(Voice::Storm, {});
        // Goes round damageArea, so a storm counts no hits and drops no orbs.
        for (const sMonsterItem& monster : fire.monsters().all())
            damageBySpecialSkill(monster.node);
    }

    void direct() const {
        playSound(GameAudio::SE_ZHIMING);
        playSpeskillParticleEffect(fmt::sprintf("particle/skill/himing_%s_1.plist", attributeWord(attribute)));
        playSpeskillParticleEffect(fmt::sprintf("particle/skill/himing_%s_2.plist", attributeWord(attribute)));
        // Hurts only the monster that the ball ran into, whatever stands beside it.
        damageBySpecialSkill(player().getCollideMonster());
    }
};

void release(Fire& fire, int traitId) {
    // An id without a row releases nothing.
    if (const tb_specialSkill_config* trait = gameData().getConfigOfTb_specialSkill(traitId))
        createSpecialBody(fire, *trait);
}

} // namespace

void showPetSpeSkill(Fire& fire) {
    if (player().isCollideMonster() && player().getCollideSpeSkillNum() > 0) {
        // One collision gives one release. With a count of 2 the pet's trait answers two
        // collisions, and announceAttacker fills the count again.
        player().setCollideFlag(false);
        player().setCollideSpeSkillNum(player().getCollideSpeSkillNum() - 1);
        release(fire, player().getSpecilSkillId());
        fire.lessons().onTrait();
    } else if (player().getPropSkillId() != 0 && attackingPet()) {
        // Picks the row for the pet's attribute: a prop skill 5 with attribute 3 reads row 30005.
        release(fire, player().getPropSkillId() + attackingPet()->getAttribute() * kPropSkillStride);
        // Clearing the id makes the prop work once.
        player().setPropSkillId(0);
    }
}

void createSpecialBody(Fire& fire, const tb_specialSkill_config& trait) {
    const Petinfo* pet = attackingPet();
    if (!pet)
        return;
    // The point is copied now, so a later collision does not move an attack that is still under
    // way.
    const Release release{fire, trait, player().getSpecialSkillPos(), pet->getAttribute()};
    switch (trait.skillType) {
    case TraitType::Row: return release.beams({Beam::Row});
    case TraitType::Column: return release.beams({Beam::Column});
    case TraitType::Cross: return release.beams({Beam::Row, Beam::Column});
    case TraitType::Blast: return release.attackMonsterByAreaSpeSkill();
    case TraitType::Bullets: return release.bullets();
    case TraitType::Thunder: return release.thunderclap();
    case TraitType::Fan: return release.attackMonsterBySectorSkill();
    case TraitType::Storm: return release.fullScreenDamage();
    case TraitType::Direct: return release.direct();
    // A type that is not listed does nothing, though the release has been spent.
    default: break;
    }
}

} // namespace battle
