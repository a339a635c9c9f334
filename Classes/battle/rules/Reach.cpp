/*
 * Answers geometric questions about attacks: which sector was touched, when a beam arrives, and
 * whether a blast, fan or square covers a target. The functions keep no state and work on the
 * middles of units, with allowances for size where the rule has one.
 */
#include "battle/rules/Reach.h"

namespace battle {
namespace {

constexpr int kSectorDegrees = 45;
constexpr float kBeamHalfWidth = 40;
/// Points a second.
constexpr float kRowSpeed = 1279.8F;
constexpr float kColumnSpeed = 1471.8F;
constexpr float kFanHalfAngle = 45;

bool inFan(eng::Vec2 offset, eng::Vec2 direction, float radius) {
    // The remainder brings the difference into -180 to 180, so directions of 170 and -170 degrees
    // count as 20 apart, not 340.
    const float turn = std::remainder(eng::degrees(offset.angle() - direction.angle()), 360.F);
    return offset.length() <= radius && std::abs(turn) <= kFanHalfAngle;
}

} // namespace

int sectorOfContact(eng::Vec2 monster, eng::Vec2 contact) {
    // Adding 180 turns the direction round, to that of the contact as seen from the monster. A
    // contact straight to the left gives 180, eighth 4 and sector 1. The clamp catches a full 360,
    // which would be eighth 8.
    const int angle = static_cast<int>(std::ceil(eng::degrees((monster - contact).angle()) + 180));
    const int eighth = std::clamp(angle / kSectorDegrees, 0, kSectorCount - 1);
    return (eighth + kSectorCount / 2) % kSectorCount + 1;
}

float angleOfSector(int sector) {
    const bool known = sector >= 1 && sector <= kSectorCount;
    // Reverses sectorOfContact(): sector 1 is eighth 4, with its middle at 202.5 degrees. An
    // unknown sector gets 337.5, the same as sector 4.
    const int eighth = known ? (sector - 1 + kSectorCount / 2) % kSectorCount : kSectorCount - 1;
    return (static_cast<float>(eighth) + 0.5F) * kSectorDegrees;
}

std::optional<float> beamArrival(Beam beam, eng::Vec2 origin, eng::Vec2 target, float targetHalfSize) {
    const eng::Vec2 offset = target - origin;
    if (std::abs(beam == Beam::Row ? offset.y : offset.x) > kBeamHalfWidth + targetHalfSize)
        return std::nullopt;
    // The straight distance counts, including the part across the beam.
    return offset.length() / (beam == Beam::Row ? kRowSpeed : kColumnSpeed);
}

bool traitBlastReaches(eng::Vec2 origin, eng::Vec2 monster, bool boss) {
    // Reaches middles up to 200 points away, or 250 for a boss.
    return eng::distance(origin, monster) - monsterHalfSize(boss) <= 150;
}

bool traitFanReaches(eng::Vec2 ball, eng::Vec2 origin, eng::Vec2 monster, bool boss) {
    // A boss lengthens the fan to 650 points but does not widen its angle.
    return inFan(monster - origin, origin - ball, kTraitFanRadius + (boss ? 100.F : 0.F));
}

bool monsterBlastReaches(eng::Vec2 monster, bool boss, eng::Vec2 ball) {
    return eng::distance(monster, ball) <= monsterBlastRadius(boss);
}

bool monsterFanReaches(eng::Vec2 monster, eng::Vec2 ball) {
    return inFan(ball - monster, {0, -1}, kMonsterFanRadius);
}

bool thunderReaches(eng::Vec2 point, eng::Vec2 ball) {
    return withinSquare(point, ball, 50);
}

bool withinSquare(eng::Vec2 a, eng::Vec2 b, float reach) {
    return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

} // namespace battle
