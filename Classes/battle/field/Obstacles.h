#pragma once

#include "battle/field/ObstacleInfo.h"
#include "battle/field/Physics.h"

#include <list>

namespace battle {

/// A wave's blocks: fixed, breakable, sliding and spinning.
class Obstacles : public Collaborator {
public:
    using Collaborator::Collaborator;

    void setObstacleData(const tb_mconfig_ItemData& layout);
    void createObstacle(const tb_obstacle_ItemData& row, eng::Vec2 position);
    void clear();
    [[nodiscard]] std::vector<eng::Vec2> positions() const;
    /// Moves those that move by one tick, and blows up those that are broken.
    void advance();

private:
    struct Obstacle {
        Piece piece;
        ObstacleInfo info;
    };

    static void moveSpeObstacle(Obstacle& obstacle);
    void removeDestoryObstacle(Obstacle& obstacle);
    void showObstacleBoomAni(eng::Vec2 position);

    /// A list, because the nodes point at their records.
    std::list<Obstacle> obstacles_;
};

} // namespace battle
