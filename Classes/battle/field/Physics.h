#pragma once

#include "battle/Collaborator.h"

#include <box2d/b2_world.h>

#include <box2d/b2_body.h>

namespace battle {

inline constexpr float kPointsPerMetre = 120;

inline b2Vec2 toMetres(eng::Vec2 points) {
    return {points.x / kPointsPerMetre, points.y / kPointsPerMetre};
}
inline eng::Vec2 toPoints(b2Vec2 metres) {
    return eng::Vec2(metres.x, metres.y) * kPointsPerMetre;
}

/// Null for a body that shows nothing.
eng::Node* nodeOf(b2Body& body);
/// Stops it dead.
void halt(b2Body& body);
/// An impulse in newton seconds, through the middle.
void push(b2Body& body, eng::Vec2 impulse);
/// The battle's dampings d take the share h d off the speed in a step of h seconds. This is what Box2D, which divides
/// by 1 + h d, needs to be given for that.
float box2dDamping(float damping);

/// A body in the world with the node that shows it.
struct Piece {
    eng::Ref<eng::Node> node;
    b2Body* body = nullptr;
};

/// The world without gravity in which the battle is played. No body may be added or removed during a step.
class Physics : public Collaborator {
public:
    /// The listener must outlive this object.
    Physics(Fire& fire, b2ContactListener& listener);

    /// A body that does not turn, where the node stands. The node takes the shape's anchor, and must outlive the body.
    Piece add(eng::Node* node, const std::string& shape, b2BodyType type);
    /// Destroys the body; the node stays.
    void removeBody(b2Body*& body);
    /// Takes body and node away.
    void remove(Piece& piece);
    void removeAll(std::vector<Piece>& pieces);
    /// Removes those whose node is hidden, which is how a contact marks a piece as spent.
    void removeHidden(std::vector<Piece>& pieces);

    /// One tick's worth.
    void step();
    /// All but stops the world and slows the rest, then lets the world gather speed again.
    void playSlowAni();
    void endSlowMotion();

private:
    void slowMotionTick();

    b2World world_{{0, 0}};
    float stepsPerSecond_;
};

} // namespace battle
