/*
 * Applies what a prop does to the ball, the team or a monster at the moment of contact. eatProps()
 * picks the effect from the prop's row, and the hazards first ask whether a captain skill cancels
 * them. Bodies cannot be destroyed here, so a used prop is hidden, at once or after its explosion,
 * and Props::removeSpent() clears it away later. Mines also have to be on the player's list to go
 * off.
 */
#include "battle/field/PropEffects.h"

#include "battle/Effects.h"
#include "battle/field/CircleBy.h"
#include "battle/field/Props.h"
#include "battle/hud/Gauges.h"
#include "battle/monsters/MonsterInfo.h"
#include "battle/rules/Damage.h"
#include "battle/rules/Types.h"
#include "battle/team/Ball.h"
#include "battle/team/Roster.h"

namespace battle {
namespace {

// Times both the effect and the ball's circling, so that the two end together.
constexpr float kVortexSeconds = 1;

/// Whether a captain skill makes the hazard harmless, which is heard.
bool isIgnored(TeamState::Hazard hazard) {
    const bool ignored = player().isCaptainIgnor(hazard);
    if (ignored)
        playSound(GameAudio::SE_JIECHU);
    return ignored;
}

void playPropsAni(Fire& fire, GameAudio::eSOUNDEFFECT sound) {
    playSound(sound);
    fire.ball().node()->play("buff");
}

void suffer(Fire& fire, GameAudio::eSOUNDEFFECT sound, int percentOfCeiling) {
    playSound(sound);
    fire.gauges().hurtByContact(percentRoundedDown(player().getHpCeiling(), percentOfCeiling));
}

// Hides the mine when the explosion has played, not before, since a hidden prop is removed at the
// next clearing and the explosion would be cut off.
void blowUp(eng::Node& prop) {
    prop.stopActions();
    prop.play("normal_02", [&prop] {
        player().removeMinesweeper(&prop);
        prop.setVisible(false);
    });
}

void setOffMine(Fire& fire, eng::Node& mine, int percent) {
    if (!player().isMinesweeper(&mine))
        return;
    // A captain skill spares the team the damage, but the mine is used up either way.
    if (isIgnored(TeamState::Mine))
        fire.ball().node()->play("buff");
    else
        suffer(fire, GameAudio::SE_DILEI, percent);
    blowUp(mine);
}

void stopVortexAni(Ball& ball) {
    player().setPlayerPause(false);
    const float roll = eng::random().unit();
    // Rolls below 0.2 are lifted by 0.3 and high ones are cut to 0.8, so the ball leaves with a
    // noticeable push: 0.1 becomes 0.4, 0.5 stays and 0.9 becomes 0.8.
    const float strength = roll < 0.2F ? roll + 0.3F : std::min(roll, 0.8F);
    const auto direction = static_cast<float>(eng::random().below(360));
    push(ball.body(), eng::Vec2::ofAngle(direction) * kShotImpulse * strength);
}

void catchInVortex(Fire& fire, eng::Vec2 middle) {
    playSound(GameAudio::SE_XUANWO);
    playEffectFor(kVortexSeconds, fire, "ccb/prop/ver01/d_0006.ccbi", middle, z::kMonsters);
    Ball& ball = fire.ball();
    // Putting a Box2D body to sleep also clears its velocity. The action moves the node meanwhile,
    // and the push in stopVortexAni() wakes the body again.
    ball.body().SetAwake(false);
    player().setPlayerPause(true);
    ball.node()->setPosition(middle + eng::Vec2(50, 0));
    ball.node()->runSequence(
        {CircleBy::create(kVortexSeconds, middle, 0.01F, 1500), act::call([&ball] { stopVortexAni(ball); })});
}

// Adds to the present motion along its own heading; 50 percent is half of kShotImpulse.
void speedUp(Ball& ball, int percent) {
    const float heading = toPoints(ball.body().GetLinearVelocity()).angle();
    push(ball.body(), eng::Vec2::ofAngle(heading) * kShotImpulse * static_cast<float>(percent) / 100);
}

} // namespace

// The node must be tagged as a prop or a mine, because the result of propRow() is used without a
// check.
void eatProps(Fire& fire, eng::Node& prop) {
    const tb_props_ItemData& row = *propRow(prop);
    // A mine must stay visible for its explosion, and spikes stay until their turns have run out.
    // Other props are spent by the touch, even if no pet is attacking and the effect is skipped
    // below.
    if (row.attType != PropEffect::Mine && row.attType != PropEffect::Spikes)
        prop.setVisible(false);
    Petinfo* pet = attackingPet();
    if (!pet)
        return;

    switch (row.attType) {
    case PropEffect::AttackUp:
        playGainWord(fire, "ccb/effect/e_charatk.ccbi");
        pet->setAttack(percentRoundedDown(pet->getAttack(), row.percentage));
        playPropsAni(fire, GameAudio::SE_CHIDAOJU);
        break;
    case PropEffect::SpeedUp:
        speedUp(fire.ball(), row.percentage);
        playPropsAni(fire, GameAudio::SE_CHIDAOJU);
        break;
    case PropEffect::Sp:
        // setPlayerSp() adds, so this share of the ceiling comes on top of the SP already there.
        fire.gauges().setPlayerSp(percentRoundedDown(player().getSpCeiling(), row.percentage));
        playPropsAni(fire, GameAudio::SE_REPLY);
        break;
    case PropEffect::Heal:
        fire.gauges().heal(percentRoundedDown(pet->getPetReply(), row.percentage));
        playRecoverHpEffect(fire, fire.ball().position());
        playPropsAni(fire, GameAudio::SE_REPLY);
        break;
    case PropEffect::Skill:
        // Nothing is cast here; the skill and the place of the prop are only left with the player
        // object.
        player().setPropSkillId(row.skillId);
        player().setSpecialSkillPos(prop.position());
        playSound(GameAudio::SE_TEXINGQIANGHUA);
        break;
    case PropEffect::Mine: setOffMine(fire, prop, row.percentage); break;
    case PropEffect::Vortex:
        if (!isIgnored(TeamState::Vortex))
            catchInVortex(fire, prop.position());
        break;
    case PropEffect::Stop:
        if (!isIgnored(TeamState::Stop)) {
            playSound(GameAudio::SE_XIANJING);
            fire.ball().node()->play("debuff_01");
            halt(fire.ball().body());
        }
        break;
    case PropEffect::Spikes:
        if (!isIgnored(TeamState::Spikes))
            suffer(fire, GameAudio::SE_FANSHANGBI, row.percentage);
        break;
    default: break;
    }
}

void damageBySpecialProp(Fire& fire, eng::Node& prop, eng::Node& monster) {
    MonsterInfo* info = monsterInfo(&monster);
    if (!info || !attackingPet() || !player().isMinesweeper(&prop))
        return;
    blowUp(prop);
    const tb_props_ItemData& row = *propRow(prop);
    // Here cdTime is handed on as a strength, whereas createWall() reads the same column as a
    // number of turns.
    const int strength = row.buffType == PropKind::Mine ? 0 : row.cdTime;
    info->takeDamage(monster.position(), fire, propDamage(strength, row.percentage));
}

} // namespace battle
