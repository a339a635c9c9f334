/*
 * Puts short-lived layouts, particles, digits and sounds into the battle. A layout effect is read
 * from its file, added at a position and started on a timeline. playEffect() and playEffectFor()
 * leave its end to removeAndCall(), which takes the node away before the caller's callback runs,
 * while addEffect() leaves the removal to its caller.
 */
#include "battle/Effects.h"

#include "battle/Collaborator.h"
#include "battle/UnitLayers.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "rules/Kinds.h"
#include "widgets/Digits.h"

namespace battle {
namespace {

// The node is captured as a plain pointer and must still exist when this runs; both users hand the
// callback to that same node, as the end of its timeline or of its action sequence. An empty
// `done` is skipped.
eng::Callback removeAndCall(eng::Node* node, eng::Callback done) {
    return [node, done = std::move(done)] {
        node->removeFromParent();
        if (done)
            done();
    };
}

} // namespace

std::string effectFile(const std::string& name) {
    return fmt::sprintf("ccb/effect/%s.ccbi", name);
}

std::string skillFile(const std::string& name) {
    return fmt::sprintf("ccb/skill/%s.ccbi", name);
}

eng::Node* addEffect(eng::Node& layer, const std::string& file, eng::Vec2 position, int z) {
    eng::Node* effect = layer.addAt(readLayout(file), position, z);
    effect->play(kMainTimeline);
    return effect;
}

eng::Node* playEffect(eng::Node& layer, const std::string& file, eng::Vec2 position, int z, eng::Callback done,
                      const std::string& timeline) {
    eng::Node* effect = layer.addAt(readLayout(file), position, z);
    effect->play(timeline, removeAndCall(effect, std::move(done)));
    return effect;
}

void playEffectFor(float seconds, eng::Node& layer, const std::string& file, eng::Vec2 position, int z,
                   eng::Callback done) {
    eng::Node* effect = addEffect(layer, file, position, z);
    // addEffect() starts the timeline without a callback, so the end of the timeline removes
    // nothing here; only this delay does.
    effect->runSequence({act::delay(seconds), act::call(removeAndCall(effect, std::move(done)))});
}

void playIdle(eng::Node& unit) {
    unit.play("normal", eng::random().unit());
}

eng::Particles* playParticles(eng::Node& layer, const std::string& file, eng::Vec2 position, int z) {
    return layer.addAt(eng::Particles::createOneShot(file), position, z);
}

eng::Particles* playGlow(eng::Node& layer, const std::string& file, const std::string& picture, eng::Vec2 position,
                         int z) {
    eng::Particles* glow = playParticles(layer, file, position, z);
    glow->setPicture(eng::pictures().get(picture));
    glow->setBlend(eng::kAdditiveBlend);
    return glow;
}

// Attribute::Water, for example, gives particle/skill/shan_shui_1.plist.
std::string fanParticles(int attribute) {
    return fmt::sprintf("particle/skill/shan_%s_1.plist", attributeWord(attribute));
}

const char* attributeWord(int attribute) {
    switch (attribute) {
    case Attribute::Water: return "shui";
    case Attribute::Wood: return "mu";
    case Attribute::Light: return "guang";
    case Attribute::Dark: return "an";
    // Also catches a number that is no attribute, so that a file name can be built from whatever
    // comes in.
    default: return "huo";
    }
}

void createBuffPartice(eng::Node& layer, eng::Vec2 unit, bool boss) {
    playParticles(layer, "particle/collide/zhongdu.plist", unit + eng::Vec2(0, boss ? 64 : 40), z::kPanels);
}

void playRecoverHpEffect(eng::Node& layer, eng::Vec2 ball) {
    playParticles(layer, "particle/huifu.plist", ball + eng::Vec2(0, 25), z::kEffects);
    playGainWord(layer, "ccb/effect/e_charhp.ccbi");
}

void playGainWord(eng::Node& layer, const std::string& file) {
    playEffect(layer, file, {500, 600}, z::kEffects);
}

eng::DigitLabel* createHitDigits(int number) {
    return hitDigits(number);
}

void showDamageNumber(eng::Node& layer, eng::Vec2 unit, int amount, bool boss) {
    // A draw of 10 gives a height of 60 for a normal unit and 120 for a boss; the side is drawn
    // separately, so numbers fly left as well as right.
    const int up = (50 + eng::random().below(20)) * (boss ? 2 : 1);
    const int aside = (boss ? 52 : 35) * (eng::random().below(2) == 0 ? 1 : -1);
    auto* number = eng::DigitLabel::create(std::to_string(amount), "font/damage.png", {23, 31}, '0');
    number->setAnchor({0.5F, 0.5F});
    number->setScale(0.5F);
    layer.addAt(number, unit, z::kPanels);
    // Each leg is measured from the unit, not from the leg before. With aside 35 and up 60 the
    // number reaches (23, 40), then (35, 60), and sinks to (70, 20) while it fades, 0.8 seconds in
    // all. The divisions are in whole numbers, which is where 23 comes from.
    number->runSequence({
        act::together({act::scaleTo(0.1F, 0.83F), act::moveTo(0.1F, unit + eng::Vec2(aside * 2 / 3, up * 2 / 3))}),
        act::together({act::scaleTo(0.2F, 1), act::moveTo(0.2F, unit + eng::Vec2(aside, up))}),
        act::together(
            {act::scaleTo(0.5F, 1.1F), act::fadeOut(0.5F), act::moveTo(0.5F, unit + eng::Vec2(2 * aside, up / 3))}),
        act::removeSelf(),
    });
}

eng::Action pop(float peak, float rest) {
    return act::sequence({act::scaleTo(0.15F, peak), act::scaleTo(0.3F, rest)});
}

void playSound(GameAudio::eSOUNDEFFECT effect) {
    player().setSoundEffect(effect);
}

void playVoice(Voice voice, int attribute) {
    // The zero between the two numbers is part of the name: Voice::Blast with attribute 2 gives
    // s_302, and Voice::Storm gives s_1102.
    PlayerMgr::setSkillSoundEffect(fmt::sprintf("s_%d0%d", static_cast<int>(voice), attribute));
}

void pauseMusic() {
    if (player().getOnBGM())
        eng::audio().pauseMusic();
}

void resumeMusic() {
    if (player().getOnBGM())
        eng::audio().resumeMusic();
}

} // namespace battle
