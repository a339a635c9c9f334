#pragma once

#include "engine/core/Geometry.h"

#include <optional>

// Whom an attack reaches, in design points.

namespace battle {

/// @name Weak points
/// Eight sectors of 45 degrees run counter-clockwise round a monster, sector 1 starting at its left.
///@{
inline constexpr int kSectorCount = 8;
int sectorOfContact(eng::Vec2 monster, eng::Vec2 contact);
/// The middle of a sector, in degrees counter-clockwise from the right.
float angleOfSector(int sector);
///@}

/// How far from their middles the units count as hit.
inline constexpr float kBallHalfSize = 30;
constexpr float monsterHalfSize(bool boss) {
    return boss ? 100 : 50;
}

enum class Beam { Row, Column };
/// The seconds that a beam through `origin` takes to reach the target; nothing when it misses.
std::optional<float> beamArrival(Beam beam, eng::Vec2 origin, eng::Vec2 target, float targetHalfSize);

/// @name Traits
///@{
inline constexpr float kTraitFanRadius = 550;
bool traitBlastReaches(eng::Vec2 origin, eng::Vec2 monster, bool boss);
/// The fan opens from `origin` away from the ball.
bool traitFanReaches(eng::Vec2 ball, eng::Vec2 origin, eng::Vec2 monster, bool boss);
///@}

/// @name Monster skills
///@{
inline constexpr float kMonsterFanRadius = 225;
constexpr float monsterBlastRadius(bool boss) {
    return boss ? 230 : 180;
}
bool monsterBlastReaches(eng::Vec2 monster, bool boss, eng::Vec2 ball);
/// The fan opens downwards.
bool monsterFanReaches(eng::Vec2 monster, eng::Vec2 ball);
bool thunderReaches(eng::Vec2 point, eng::Vec2 ball);
///@}

/// Whether two points are at most `reach` apart along both axes.
bool withinSquare(eng::Vec2 a, eng::Vec2 b, float reach);

} // namespace battle
