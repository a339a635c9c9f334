/*
 * Pairs scene nodes with Box2D bodies, takes both away in a fixed order and advances the world by
 * one step a tick. Slow motion works by changing the length of that step, so step() needs no
 * special case for it.
 */
#include "battle/field/Physics.h"

#include "engine/physics/Shapes.h"

namespace battle {
namespace {

/// A tick makes one step, so the world runs at twice the speed of the clock.
constexpr float kStepsPerSecond = 30;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

constexpr float kSlowStepsPerSecond = 2000;
constexpr float kSlowRecoveryPerTick = 18;
constexpr float kSlowTimeScale = 0.3F;

} // namespace

eng::Node* nodeOf(b2Body& body) {
    return reinterpret_cast<eng::Node*>(body.GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

void halt(b2Body& body) {
    body.SetLinearVelocity({0, 0});
    body.SetAngularVelocity(0);
}

// The last argument wakes a sleeping body, which would otherwise ignore the impulse.
void push(b2Body& body, eng::Vec2 impulse) {
    body.ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

// Solves 1 / (1 + h c) = 1 - h d for c, with h = 1/30. A damping of 6 keeps 0.8 of the speed, so
// the result is 6 / 0.8 = 7.5, and 1 / (1 + 7.5 / 30) is 0.8 again. From 30 upwards nothing is
// kept and no finite c fits, hence the huge value.
float box2dDamping(float damping) {
    constexpr float kStopsAtOnce = 1e9F;
    const float kept = 1 - damping / kStepsPerSecond;
    return kept > 0 ? damping / kept : kStopsAtOnce;
}

Physics::Physics(Fire& fire, b2ContactListener& listener) : Collaborator(fire), stepsPerSecond_(kStepsPerSecond) {
    world_.SetContactListener(&listener);
}

Piece Physics::add(eng::Node* node, const std::string& shape, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(node->position());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    b2Body* body = world_.CreateBody(&definition);
    eng::shapes().addFixtures(*body, shape, kPointsPerMetre);
    node->setAnchor(eng::shapes().anchor(shape));
    return {node, body};
}

void Physics::removeBody(b2Body*& body) {
    if (body)
        world_.DestroyBody(std::exchange(body, nullptr));
}

// The body goes first, as it holds the node's bare address. The local reference keeps the node
// alive while its parent lets go of it. A piece that is already empty is left as it is.
void Physics::remove(Piece& piece) {
    removeBody(piece.body);
    if (const eng::Ref<eng::Node> node = std::exchange(piece.node, nullptr))
        node->removeFromParent();
}

void Physics::removeAll(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces)
        remove(piece);
    pieces.clear();
}

void Physics::removeHidden(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces)
        if (!piece.node->isVisible())
            remove(piece);
    std::erase_if(pieces, [](const Piece& piece) { return !piece.node; });
}

void Physics::step() {
    world_.Step(1 / stepsPerSecond_, kVelocityIterations, kPositionIterations);
}

void Physics::playSlowAni() {
    stepsPerSecond_ = kSlowStepsPerSecond;
    eng::scheduler().setTimeScale(kSlowTimeScale);
    every(0, &Physics::slowMotionTick);
}

// Fewer steps per second make a longer step. From 2000, 109 calls leave 38 and the 110th leaves
// 20, which is below 30 and ends the slow motion.
void Physics::slowMotionTick() {
    stepsPerSecond_ -= kSlowRecoveryPerTick;
    if (stepsPerSecond_ <= kStepsPerSecond)
        endSlowMotion();
}

// Sets the normal rate outright, because the countdown may have gone past it.
void Physics::endSlowMotion() {
    stepsPerSecond_ = kStepsPerSecond;
    eng::scheduler().setTimeScale(1);
    fire_.unschedule(&Physics::slowMotionTick);
}

} // namespace battle
