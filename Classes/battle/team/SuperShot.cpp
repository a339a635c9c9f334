/*
 * Prepares the stronger shot when the SP gauge is full, plays its flames and sound, and uses the
 * gauge up at the launch. The list of effects doubles as the mark that the show is running. The
 * ball's speed ratio is set beforehand and stays until the next preparation.
 */
#include "battle/team/SuperShot.h"

#include "battle/Effects.h"
#include "battle/hud/Gauges.h"
#include "battle/team/Ball.h"

#include "engine/audio/Audio.h"

namespace battle {
namespace {

constexpr float kSuperSpeedRatio = 5;
constexpr eng::Vec2 kFootOfFlames{0, -60};

bool isGaugeFull() {
    return player().getSp() >= player().getSpCeiling();
}

} // namespace

void SuperShot::showAngerAni() {
    fire_.ball().setSpeedSkillRatio(isGaugeFull() ? kSuperSpeedRatio : 1);
    if (isGaugeFull())
        playSuperAni();
}

void SuperShot::playSuperAni() {
    fire_.ball().node()->play("skill2");
    // A second call replays the ball's animation but adds no second set of flames or sound.
    if (!effects_.empty())
        return;
    playSound(GameAudio::SE_SUPER);
    effects_ = {
        addEffect(fire_, "ccb/effect/e_super3.ccbi", {}, z::kPanels),
        addEffect(fire_, "ccb/effect/e_super1.ccbi", fire_.ball().position() + kFootOfFlames, z::kBelowBall),
    };
    after(0.2F, &SuperShot::addFrontFlames);
}

void SuperShot::addFrontFlames() {
    // Placed at the last effect in the list, the flames behind the ball, so the list must not be
    // empty.
    effects_.emplace_back(addEffect(fire_, "ccb/effect/e_super2.ccbi", effects_.back()->position(), z::kSkills));
}

void SuperShot::spend() {
    if (!isGaugeFull())
        return;
    player().setSp(0);
    fire_.gauges().setSpProgress(Gauges::Gliding);
    clearSuperAni();
}

void SuperShot::clearSuperAni() {
    if (effects_.empty())
        return;
    // If the shot comes within the 0.2 seconds, the pending call would find the list empty.
    fire_.unschedule(&SuperShot::addFrontFlames);
    eng::audio().unloadEffect(GameAudio::soundEffectFile(GameAudio::SE_SUPER));
    for (const auto& effect : std::exchange(effects_, {}))
        effect->removeFromParent();
}

} // namespace battle
