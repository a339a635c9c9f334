/*
 * Builds a wave's blocks from its layout row, moves them tick by tick and removes them once broken
 * or when the wave is cleared. A record in the list joins the sprite, its body and its battle
 * data, and the sprite's user data points back at that data. The row's type decides whether
 * advance() slides, spins or breaks a block.
 */
#include "battle/field/Obstacles.h"

#include "battle/Effects.h"
#include "battle/rules/Types.h"

#include "CData.h"
#include "engine/scene/Sprite.h"

#include <fmt/printf.h>

namespace battle {
namespace {

constexpr int kBoomFrames = 5;

bool moves(int type) {
    return type == ObstacleType::SlidesAcross || type == ObstacleType::SlidesUp || type == ObstacleType::Spins;
}

} // namespace

void Obstacles::setObstacleData(const tb_mconfig_ItemData& layout) {
    for (std::size_t slot = 0; slot < layout.obstacleid.size(); ++slot) {
        const int id = layout.obstacleid[slot];
        if (const auto* row = id != 0 ? gameData().getConfigOftb_obstacle(id) : nullptr)
            createObstacle(*row, {layout.obstacleid_posX[slot], layout.obstacleid_posY[slot]});
    }
}

void Obstacles::createObstacle(const tb_obstacle_ItemData& row, eng::Vec2 position) {
    auto* sprite = eng::Sprite::create(fmt::sprintf("ccbResources/obstacle/%s.png", row.icon));
    if (!sprite->hasPicture())
        return;
    // The sprite must stand in its place first, since Physics::add() copies the node's position
    // into the body.
    fire_.addAt(sprite, position, z::kObstacles);
    sprite->setTag(row.type == ObstacleType::Breakable ? tag::kBreakable : tag::kObstacle);
    const Piece piece = fire_.physics().add(sprite, row.collision_id, moves(row.type) ? b2_dynamicBody : b2_staticBody);
    // Asleep, it would pass through a resting ball and not push it aside.
    if (moves(row.type))
        piece.body->SetSleepingAllowed(false);
    obstacles_.push_back({piece, {row, position}});
    sprite->setUserData(&obstacles_.back().info);
}

void Obstacles::clear() {
    for (Obstacle& obstacle : obstacles_)
        fire_.physics().remove(obstacle.piece);
    obstacles_.clear();
}

std::vector<eng::Vec2> Obstacles::positions() const {
    std::vector<eng::Vec2> positions;
    for (const Obstacle& obstacle : obstacles_)
        positions.push_back(obstacle.piece.node->position());
    return positions;
}

void Obstacles::advance() {
    for (Obstacle& obstacle : obstacles_) {
        if (moves(obstacle.info.getType())) {
            moveSpeObstacle(obstacle);
        } else if (obstacle.info.getType() == ObstacleType::Breakable && obstacle.info.getHp() < 1) {
            removeDestoryObstacle(obstacle);
        }
    }
    // The loop only empties the piece of a broken block; erasing the record there would invalidate
    // the loop's iterator.
    obstacles_.remove_if([](const Obstacle& obstacle) { return !obstacle.piece.node; });
}

// Called just for the types that moves() accepts, so the default case is the spinner. The angle
// changes sign for the body because node degrees run clockwise and Box2D's radians the other way.
void Obstacles::moveSpeObstacle(Obstacle& obstacle) {
    eng::Node& node = *obstacle.piece.node;
    switch (obstacle.info.getType()) {
    case ObstacleType::SlidesAcross: node.setX(obstacle.info.slide(node.x())); break;
    case ObstacleType::SlidesUp: node.setY(obstacle.info.slide(node.y())); break;
    // Wraps before it adds: 359 degrees and a spin of 2 give 361, and the next tick starts from 1
    // and gives 3.
    default: node.setRotation(std::fmod(node.rotation(), 360.F) + obstacle.info.spin());
    }
    // The node leads, so that no number of hits can knock the body off what the player sees.
    obstacle.piece.body->SetTransform(toMetres(node.position()), -eng::radians(node.rotation()));
    // SetTransform() leaves the velocity alone, so what a hit gave the body is cleared here; the
    // next step would add it to the move.
    halt(*obstacle.piece.body);
}

void Obstacles::removeDestoryObstacle(Obstacle& obstacle) {
    playSound(GameAudio::SE_CUIHUIWU);
    showObstacleBoomAni(obstacle.piece.node->position());
    fire_.physics().remove(obstacle.piece);
}

void Obstacles::showObstacleBoomAni(eng::Vec2 position) {
    std::vector<std::string> frames;
    for (int number = 1; number <= kBoomFrames; ++number)
        if (std::string frame = fmt::sprintf("o_boom%02d.png", number); eng::pictures().find(frame))
            frames.push_back(std::move(frame));
    // Pictures that were not found have been left out above; with none left, the block vanishes
    // without an explosion.
    if (!frames.empty()) {
        fire_.addAt(eng::Sprite::create(frames.front()), position, z::kObstacles)
            ->runSequence({act::animate(frames, 0.3F), act::removeSelf()});
    }
}

} // namespace battle
