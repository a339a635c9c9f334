/*
 * Runs the pets' active skills, from the countdown to the effects on the fight. use() plays a
 * cut-in, whose callback removeActiveSkillNode() releases the skill and restarts the pet's wait.
 * Releasing deals the direct effects first, then adds the buffs, and clears defeated monsters
 * after a delay. turnsLeft_ holds one count per pet in team order, while showingCutIn_ and
 * showingEffect_ mark animations in progress.
 */
#include "battle/team/ActiveSkills.h"

#include "battle/Config.h"
#include "battle/Effects.h"
#include "battle/Turns.h"
#include "battle/hud/Gauges.h"
#include "battle/hud/PetBar.h"
#include "battle/monsters/Monsters.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"
#include "battle/team/Buffs.h"
#include "battle/team/Roster.h"
#include "battle/team/SuperShot.h"

#include "CData.h"
#include "engine/core/Random.h"

namespace battle {
namespace {

// Negative, so that countDown(), which lowers only counts above 0, never brings a pet without a
// skill to 0.
constexpr int kNoSkill = -1;
constexpr std::array<eng::Vec2, 4> kBurstPlaces{{{160, 384}, {160, 704}, {480, 384}, {480, 704}}};
constexpr int kBurstScatter = 40;

void playSoundOf(int skillType, int petAttribute) {
    // Damage skills use a voice chosen by the pet's attribute. Speed, DefenceBreak and PassThrough
    // have no case of their own and share the default sound.
    switch (skillType) {
    case ActiveSkillType::FixedDamage:
    case ActiveSkillType::AttackDamage:
    case ActiveSkillType::Gravity: return playVoice(Voice::Storm, petAttribute);
    case ActiveSkillType::Sp: return playSound(GameAudio::SE_SPSKILL);
    case ActiveSkillType::Poison: return playSound(GameAudio::SE_ZHONGDU);
    case ActiveSkillType::TraitBoost: return playSound(GameAudio::SE_TEXINGQIANGHUA);
    case ActiveSkillType::Heal: return playSound(GameAudio::SE_HUIXUE);
    case ActiveSkillType::Shield: return playSound(GameAudio::SE_JIANSHANG);
    case ActiveSkillType::Delay: return playSound(GameAudio::SE_YANCHI);
    case ActiveSkillType::AlwaysCritical: return playSound(GameAudio::SE_RUODIAN);
    case ActiveSkillType::Clones: return playSound(GameAudio::SE_FENSHEN);
    default: return playSound(GameAudio::SE_BUFF);
    }
}

int fullWait(const skill_ItemData* skill) {
    return skill ? skill->cd : kNoSkill;
}

int scatter() {
    // The extra 1 makes the range symmetrical, from -40 to 40.
    return eng::random().below(2 * kBurstScatter + 1) - kBurstScatter;
}

} // namespace

// Waiting

const skill_ItemData* ActiveSkills::skillOf(int pet) const {
    const heroItemData* record = fire_.team().pet(pet);
    // Null both for a pet without a record and for a skill that has no configuration at this
    // level.
    return record ? gameData().getConfigOfskill(record->activeSkill.id, record->skilllv) : nullptr;
}

void ActiveSkills::countDown() {
    // Read before the loop, because the first push_back would already make the list look filled.
    // The first call only sets the full waits: a cd of 3 shows 3, and reaches 0 on the fourth
    // call.
    const bool first = turnsLeft_.empty();
    for (int pet = 0; pet < fire_.team().size(); ++pet) {
        if (first)
            turnsLeft_.push_back(fullWait(skillOf(pet)));
        else if (turnsLeft_[pet] > 0)
            --turnsLeft_[pet];
    }
    fire_.petBar().showPetSkillReady(turnsLeft_);
}

void ActiveSkills::setPetSkillRound(int pet, int turns) {
    // The list must have been filled by countDown() before, as pet is used as an index without a
    // check.
    turnsLeft_[pet] = turns;
    fire_.petBar().showPetSkillReady(turnsLeft_);
}

// Using

void ActiveSkills::use(int pet) {
    if (!isReady(pet) || showingCutIn_ || fire_.monsters().empty())
        return;
    // The pet's count is not reset until the cut-in is over, so this flag is what keeps a second
    // tap from releasing a skill twice.
    showingCutIn_ = true;
    playSound(GameAudio::SE_SHIFANG);
    auto* cutIn = dynamic_cast<Effect_Layer*>(playEffect(fire_, "ccb/effect/e_skill.ccbi", kArenaMiddle, z::kPanels,
                                                         [this, pet] { removeActiveSkillNode(pet); }));
    // Only the picture and the name are skipped here; the callback that releases the skill has
    // already been handed over.
    if (!cutIn)
        return;
    cutIn->showPicture(CData::getPetMonsterName(fire_.team().pet(pet)->icon));
    if (cutIn->skillName)
        cutIn->skillName->setText(getLanguageDec(skillOf(pet)->name));
}

void ActiveSkills::removeActiveSkillNode(int pet) {
    showingCutIn_ = false;
    // The skill is dereferenced, so a pet without one must not get this far.
    releaseActiveSkills(*skillOf(pet), pet);
    setPetSkillRound(pet, fullWait(skillOf(pet)));
    ++timesUsed_;
}

void ActiveSkills::releaseActiveSkills(const skill_ItemData& skill, int pet) {
    if (pet >= std::ssize(player().getPlayerVec()))
        return;
    // A path of "0" means that the skill has no effect file.
    if (skill.target == SkillTarget::Team && skill.ccbiPath != "0")
        playEffect(fire_, effectFile(skill.ccbiPath), fire_.ball().position(), z::kEffects, beginWait(), "buff");
    const Petinfo& user = player().getPlayerVec()[pet];
    playSoundOf(skill.type, user.getAttribute());
    // Damage is dealt before the buffs are added, so a skill that breaks defence does not profit
    // from its own buff.
    demageByPlayerSkill(skill, user);
    for (const int buffId : skill.buffId)
        if (buffId != 0)
            addSkillBuff(fire_, buffId, skill.target);
    // Victims are removed 1.1 seconds later, after the loops over the monsters have ended and
    // their effects have had time to show.
    after(1.1F, &ActiveSkills::useSkill_callback);
}

void ActiveSkills::useSkill_callback() {
    fire_.turns().removeSkillVictims();
}

// The flag goes up as soon as this is called, even while it is only an argument to playEffect();
// the returned callback ends the wait. It is a single flag, not a count of running effects.
eng::Callback ActiveSkills::beginWait() {
    showingEffect_ = true;
    return bound(&ActiveSkills::endWait);
}

// The effects

void ActiveSkills::demageByPlayerSkill(const skill_ItemData& skill, const Petinfo& pet) {
    // Speed, Poison, DefenceBreak and Clones start no effect with a callback here and therefore
    // call endWait() themselves. TraitBoost and AlwaysCritical fall to the default, as their work
    // is done by the buffs added afterwards.
    switch (skill.type) {
    case ActiveSkillType::Speed:
        // The table holds a percentage: 150 becomes a ratio of 1.5.
        fire_.ball().setSpeedSkillRatio(static_cast<float>(skill.effect2) / 100);
        endWait();
        break;
    case ActiveSkillType::Sp:
        fire_.gauges().setPlayerSp(skill.effect3);
        fire_.superShot().showAngerAni();
        break;
    case ActiveSkillType::FixedDamage:
        // The amount comes from the table, at 100 percent: 500 against a defence of 80 deals 420
        // when the attributes are neutral.
        fixedDamageSkill(skill, skill.effect3, 100);
        fixedDamageSkillExAni(pet.getAttribute());
        break;
    case ActiveSkillType::AttackDamage:
        // Here the amount is the pet's attack and effect2 the percentage: 400 at 250 makes 1000,
        // less the defence.
        fixedDamageSkill(skill, pet.getAttack(), skill.effect2);
        playEffect(fire_, skillFile(skill.ccbiPath), {}, z::kSkills, beginWait());
        break;
    case ActiveSkillType::Gravity: gravitySkill(skill); break;
    case ActiveSkillType::Poison:
        for (const sMonsterItem& monster : fire_.monsters().all())
            createBuffPartice(fire_, monster.node->position(), monster.info->isBoss());
        endWait();
        break;
    case ActiveSkillType::Heal:
        // Rounded up, so a recovery of 33 at 50 percent heals 17.
        fire_.gauges().heal(percentRoundedUp(pet.getPetReply(), skill.effect2));
        playRecoverHpEffect(fire_, fire_.ball().position());
        break;
    case ActiveSkillType::Shield:
        playEffectFor(1, fire_, "ccb/effect/e_buff01.ccbi", fire_.ball().position(), z::kSkills, beginWait());
        break;
    case ActiveSkillType::DefenceBreak: endWait(); break;
    case ActiveSkillType::Delay: delayMonsterSkillCd(skill.effect3); break;
    case ActiveSkillType::PassThrough: fire_.ball().judgeThroughBuff(true); break;
    case ActiveSkillType::Clones:
        fire_.ball().showClonSkillAni();
        endWait();
        break;
    default: break;
    }
}

void ActiveSkills::fixedDamageSkill(const skill_ItemData& skill, int amount, int percent) {
    const DamageFactors factors = damageFactors();
    for (const sMonsterItem& monster : fire_.monsters().all())
        fire_.monsters().hurt(monster,
                              activeSkillDamage(factors, amount, percent, skill.effect1, monster.info->asDefender()));
}

void ActiveSkills::fixedDamageSkillExAni(int attribute) {
    // An attribute of 3 selects "s_503".
    const std::string file = skillFile(fmt::sprintf("s_50%d", attribute));
    for (const eng::Vec2 place : kBurstPlaces)
        playEffect(fire_, file, place + eng::Vec2{scatter(), scatter()}, z::kSkills, beginWait());
    // The bursts on the monsters carry no callback; the wait hangs on the four scattered ones
    // alone.
    for (const sMonsterItem& monster : fire_.monsters().all())
        playEffect(fire_, file, monster.node->position(), z::kSkills);
}

void ActiveSkills::gravitySkill(const skill_ItemData& skill) {
    const char* timeline = skill.target == SkillTarget::Team ? "buff" : kMainTimeline;
    for (const sMonsterItem& monster : fire_.monsters().all()) {
        const int hp = monster.info->getHp();
        // effect2 is the share that remains, not the share taken. With 1001 hit points and 70, the
        // monster keeps 700 and loses 301, whatever its attribute or defence. Rounding down can
        // leave 0: a monster with 1 hit point loses it.
        fire_.monsters().hurt(monster, hp - percentRoundedDown(hp, skill.effect2));
        playEffect(fire_, effectFile(skill.ccbiPath), monster.node->position(), z::kEffects, beginWait(), timeline);
    }
}

void ActiveSkills::delayMonsterSkillCd(int turns) {
    for (const sMonsterItem& monster : fire_.monsters().all()) {
        playEffectFor(1, fire_, "ccb/effect/e_debuff03.ccbi", monster.node->position(), z::kSkills);
        // The new count has to be set before the status is refreshed, or the display would show
        // the old one.
        monster.info->setCdNum(monster.info->getCdNum() + turns);
        monster.status->showMonsterSkillCd();
    }
    // beginWait() runs while the sequence is being built, so the wait starts at once and only its
    // end is put off by 0.8 seconds.
    fire_.runSequence({act::delay(0.8F), act::call(beginWait())});
}

} // namespace battle
