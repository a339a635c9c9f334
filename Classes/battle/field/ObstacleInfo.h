#pragma once

#include "config/Records.h"
#include "engine/core/Geometry.h"

namespace eng {
class Node;
}

/// What the battle knows of one obstacle. It is the user data of the obstacle's node.
class ObstacleInfo {
public:
    enum MoveType : int { TowardsMin = 1, TowardsMax = 2 };

    ObstacleInfo(const tb_obstacle_ItemData& row, eng::Vec2 middle);

    void setHp(int hp) { hp_ = hp; }
    [[nodiscard]] int getHp() const { return hp_; }
    /// An ObstacleType.
    [[nodiscard]] int getType() const { return type_; }
    [[nodiscard]] int getAttribute() const { return attribute_; }
    [[nodiscard]] MoveType getMoveType() const { return moveType_; }
    /// The ends of a slide, as coordinates. A spinner's are its speeds, in 120ths of a degree a tick.
    [[nodiscard]] int getMinDistance() const { return std::min(leftEnd_, rightEnd_); }
    [[nodiscard]] int getMaxDistance() const { return std::max(leftEnd_, rightEnd_); }

    /// Where a slider's coordinate is one tick later. It turns round at its ends.
    float slide(float coordinate);
    /// A spinner's clockwise degrees a tick.
    [[nodiscard]] float spin() const;

    static void dropHpAni(eng::Vec2 position, eng::Node& layer, int amount);

private:
    int hp_;
    int type_;
    int attribute_;
    int leftEnd_;
    int rightEnd_;
    MoveType moveType_;
};
