/*
 * Holds an obstacle's health and works out its motion, one tick at a time. A sliding obstacle goes
 * back and forth between two ends, while the spin rate is read from the same pair of numbers.
 */
#include "battle/field/ObstacleInfo.h"

#include "battle/Effects.h"
#include "battle/rules/Types.h"

namespace {

constexpr float kSlidePerTick = 1.6666666F;

int originOfEnds(int type, eng::Vec2 middle) {
    switch (type) {
    case battle::ObstacleType::SlidesAcross: return static_cast<int>(middle.x);
    case battle::ObstacleType::SlidesUp: return static_cast<int>(middle.y);
    default: return 0;
    }
}

} // namespace

// The ends are offsets from the middle: at x 320, an ldis of -50 and an rdis of 100 give 270 and
// 420. A negative ldis also makes the first move go towards the lower end.
ObstacleInfo::ObstacleInfo(const tb_obstacle_ItemData& row, eng::Vec2 middle)
    : hp_(row.hp), type_(row.type), attribute_(row.attribute), leftEnd_(originOfEnds(row.type, middle) + row.ldis),
      rightEnd_(originOfEnds(row.type, middle) + row.rdis), moveType_(row.ldis < 0 ? TowardsMin : TowardsMax) {}

float ObstacleInfo::slide(float coordinate) {
    const bool falling = moveType_ == TowardsMin;
    const auto end = static_cast<float>(falling ? getMinDistance() : getMaxDistance());
    const float next = coordinate + (falling ? -kSlidePerTick : kSlidePerTick);
    if (falling ? next >= end : next <= end)
        return next;
    // Past the end it turns round and returns the end itself, so it never overshoots.
    moveType_ = falling ? TowardsMax : TowardsMin;
    return end;
}

float ObstacleInfo::spin() const {
    return static_cast<float>(moveType_ == TowardsMin ? getMinDistance() : getMaxDistance()) / 120;
}

void ObstacleInfo::dropHpAni(eng::Vec2 position, eng::Node& layer, int amount) {
    battle::showDamageNumber(layer, position, amount);
}
