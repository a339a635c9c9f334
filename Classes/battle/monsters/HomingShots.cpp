/*
 * Sends three shots on curved paths to a point that is fixed at the start, each a little slower
 * than the one before, so that they arrive in turn. playMonsterBulletAni() works out the flight
 * times, and lob() builds a shot with its streak and trail and ends it with a burst.
 */
#include "battle/monsters/HomingShots.h"

#include "battle/Effects.h"

#include "engine/core/Random.h"
#include "engine/effects/MotionStreak.h"
#include "widgets/Screen.h"

namespace battle {
namespace {

constexpr int kShotCount = 3;
/// Points a second, as the crow flies.
constexpr float kSpeed = 387;
constexpr float kShortestFlight = 0.5F;

/// A point near the top of the screen, up to half its width from the left edge.
eng::Vec2 highPoint() {
    const int x = eng::random().below(static_cast<int>(kDesignSize.width) / 2);
    return {x, kDesignSize.height - static_cast<float>(eng::random().below(70))};
}

void lob(eng::Node& layer, eng::Vec2 from, eng::Vec2 to, float seconds, const eng::Callback& hit) {
    auto* shot = layer.addAt(eng::Sprite::create("barrage_03.png"), from, z::kSkills);
    shot->setVisible(false);
    auto* streak = layer.addAt(eng::MotionStreak::create(1, 16, 16, eng::kWhite, "particle/streak/quad_dot.png"), from,
                               z::kSkills);
    // Held by a Ref, which the shot's schedule copies, so that the trail is there to be moved for
    // as long as the schedule runs.
    const eng::Ref<eng::Particles> trail =
        playGlow(layer, "particle/streak/Particle.plist", "particle/streak/Particle.png", from, z::kSkills);
    shot->schedule("trail", 0, [shot, streak, trail] {
        streak->setPosition(shot->position());
        trail->setPosition(shot->position());
        trail->restart();
    });

    const eng::Vec2 first = highPoint();
    // Reflected into the right half below, so that the curve is drawn first towards the upper left
    // and then towards the upper right.
    const eng::Vec2 mirrored = highPoint();
    const auto burst = [&layer, streak, to] {
        streak->removeFromParent();
        playGlow(layer, "particle/streak/boom.plist", "particle/streak/boom.png", to, z::kHud);
    };
    // burst takes away the streak that the shot's schedule still moves, so no waiting step may
    // come between it and removeSelf.
    shot->runSequence({
        act::delay(0.5F),
        act::show(),
        act::fadeIn(0.01F),
        act::curveTo(seconds, first, {kDesignSize.width - mirrored.x, mirrored.y}, to),
        act::call(burst),
        act::call(hit),
        act::removeSelf(),
    });
}

} // namespace

void playMonsterBulletAni(eng::Node& layer, eng::Vec2 from, eng::Vec2 to, const eng::Callback& hit) {
    // A distance of 774 points takes 2 seconds; 100 points would take 0.26 and are held at 0.5.
    // Each later shot adds 0.1 or 0.2, so in the first case the third flies for 2.2 to 2.4
    // seconds.
    float seconds = std::max(kShortestFlight, eng::distance(from, to) / kSpeed);
    for (int shot = 0; shot < kShotCount; ++shot) {
        lob(layer, from, to, seconds, hit);
        seconds += eng::random().below(2) == 0 ? 0.1F : 0.2F;
    }
}

} // namespace battle
