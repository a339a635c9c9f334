#pragma once

#include "battle/Tags.h"
#include "engine/effects/Particles.h"
#include "engine/text/DigitLabel.h"
#include "player/GameAudio.h"

// What the battle shows and sounds for a moment. Everything is added to `layer`.

namespace battle {

inline constexpr eng::Vec2 kArenaMiddle{320, 480};
/// The timeline that nearly every effect has.
inline constexpr const char* kMainTimeline = "normal_01";

/// @name Layouts
///@{
std::string effectFile(const std::string& name);
std::string skillFile(const std::string& name);
/// Plays until the caller removes it.
eng::Node* addEffect(eng::Node& layer, const std::string& file, eng::Vec2 position, int z);
/// Removes itself at the end of its timeline, and then calls `done`.
eng::Node* playEffect(eng::Node& layer, const std::string& file, eng::Vec2 position, int z, eng::Callback done = {},
                      const std::string& timeline = kMainTimeline);
/// Removes itself after that many seconds, and then calls `done`.
void playEffectFor(float seconds, eng::Node& layer, const std::string& file, eng::Vec2 position, int z,
                   eng::Callback done = {});
/// Returns a unit to "normal" over a random time, so that the units do not breathe in step.
void playIdle(eng::Node& unit);
///@}

/// @name Particles, which remove themselves when they have finished
///@{
eng::Particles* playParticles(eng::Node& layer, const std::string& file, eng::Vec2 position, int z);
/// With a picture of its own, added to what lies behind.
eng::Particles* playGlow(eng::Node& layer, const std::string& file, const std::string& picture, eng::Vec2 position,
                         int z);
/// The file of a fan of that attribute, which points up.
std::string fanParticles(int attribute);
/// What an attribute is called in the names of particle files.
const char* attributeWord(int attribute);
/// The bubbles of poison over a unit.
void createBuffPartice(eng::Node& layer, eng::Vec2 unit, bool boss = false);
void playRecoverHpEffect(eng::Node& layer, eng::Vec2 ball);
/// The word of a gain that rises beside the arena.
void playGainWord(eng::Node& layer, const std::string& file);
///@}

/// @name Numbers
///@{
/// The digits of the combo counter and of the monsters' countdowns.
eng::DigitLabel* createHitDigits(int number);
/// A number that jumps out of a unit, and further out of a boss.
void showDamageNumber(eng::Node& layer, eng::Vec2 unit, int amount, bool boss = false);
/// Swells and settles, as a number does when it changes.
eng::Action pop(float peak, float rest = 1);
///@}

/// @name Sounds
///@{
void playSound(GameAudio::eSOUNDEFFECT effect);
enum class Voice { Beam = 1, Blast = 3, Thunder = 5, Storm = 11 };
void playVoice(Voice voice, int attribute);
/// These do nothing while the music is switched off.
void pauseMusic();
void resumeMusic();
///@}

/// Takes a node off the screen and forgets it; an empty pointer is left alone.
template <class Pointer>
void discard(Pointer& node) {
    if (node)
        node->removeFromParent();
    node = nullptr;
}

} // namespace battle
