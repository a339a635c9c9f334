/*
 * Runs the shot pet as a box2d body with a node on top, from its placing to its rest. A launch
 * gives the ball and its clones the same impulse without damping; a timer later switches damping
 * on, and the ball and the clones are then checked for rest separately. Bodies work in metres and
 * nodes in points, and the nodes are moved to their bodies after each step. The ball has to be
 * created before any other call that reaches for its body or node.
 */
#include "battle/team/Ball.h"

#include "battle/Effects.h"
#include "battle/team/BallLook.h"

#include <box2d/b2_fixture.h>

namespace battle {
namespace {

constexpr float kFreeFlightSeconds = 3;
constexpr float kBallDamping = 2.5F;
constexpr float kCloneDamping = 2;
/// Metres a second.
constexpr float kRestingSpeed = 0.5F;

constexpr uint16 kBallCategory = 0x0002;
// Box2d lets two fixtures collide when each one's mask holds the other's category. The two masks
// differ only in the bit 0x0010, the one of the obstacles.
constexpr uint16 kBallMask = 0x013F;
/// The same without the obstacles.
constexpr uint16 kPassingMask = 0x012F;

constexpr float kCloneDistance = 100;
constexpr int kCloneOpacity = 120;

void moveNodeToBody(const Piece& piece) {
    piece.node->setPosition(toPoints(piece.body->GetPosition()));
}

} // namespace

void Ball::create() {
    ball_ = setPlayerBody(kBallStart, tag::kBall, "player");
    ball_.node->setVisible(false);
    playIdle(*ball_.node);
    damping_ = 0;
    // Whatever the last ball left unfinished, in this battle or the one before.
    player().setPlayerPause(false);
    player().setPropSkillId(0);
}

Piece Ball::setPlayerBody(eng::Vec2 position, int nodeTag, const char* shape) {
    auto* node = fire_.addAt(readLayout<Monster_Layer>("ccb/ball/ver01/player.ccbi"), position, z::kBall);
    node->setTag(nodeTag);
    fire_.ballLook().setPlayerIcon(*node);
    Piece piece = fire_.physics().add(node, shape, b2_dynamicBody);
    // Continuous collision keeps a fast ball from skipping past other moving bodies between two
    // steps. It costs time, so playerTick turns it off when the free flight ends.
    piece.body->SetBullet(true);
    return piece;
}

void Ball::clear() {
    fire_.physics().remove(ball_);
    fire_.physics().removeAll(clones_);
}

void Ball::launch(float radians) {
    // With a ratio of 1 the impulse is 20 long; the super shot's ratio of 5 makes it 100.
    const eng::Vec2 impulse = eng::Vec2::ofAngle(radians) * kShotImpulse * speedRatio_;
    body().SetBullet(true);
    push(body(), impulse);
    applyLinearImpulseToClon(impulse);
    setDamping(0);
    player().setStreak(true);
    after(kFreeFlightSeconds, &Ball::playerTick);
}

void Ball::applyLinearImpulseToClon(eng::Vec2 impulse) const {
    for (const Piece& clone : clones_)
        push(*clone.body, impulse);
}

void Ball::playerTick() {
    body().SetBullet(false);
    setDamping(kBallDamping);
    // From here on followClones may judge whether the clones have stopped.
    clonesFresh_ = false;
    for (const Piece& clone : clones_) {
        clone.body->SetBullet(false);
        clone.body->SetLinearDamping(box2dDamping(kCloneDamping));
    }
}

// Keeps the unconverted value for scaleDamping: 2.5 scaled by 2 becomes 5. During the free flight
// the value is 0, and scaling leaves it 0.
void Ball::setDamping(float damping) {
    damping_ = damping;
    body().SetLinearDamping(box2dDamping(damping));
}

bool Ball::settle() {
    if (body().GetLinearVelocity().Length() > kRestingSpeed)
        return false;
    halt(body());
    player().setStreak(false);
    return true;
}

void Ball::returnToStart() {
    // A tick left from the first try would otherwise brake the second one too early.
    fire_.unschedule(&Ball::playerTick);
    body().SetTransform(toMetres(kBallStart), 0);
}

void Ball::judgeThroughBuff(bool through) {
    b2Filter filter;
    filter.categoryBits = kBallCategory;
    filter.maskBits = through ? kPassingMask : kBallMask;
    if (b2Fixture* fixture = body().GetFixtureList())
        fixture->SetFilterData(filter);
}

void Ball::showClonSkillAni() {
    for (const float side : {-kCloneDistance, kCloneDistance}) {
        clones_.push_back(setPlayerBody(position() + eng::Vec2(side, 0), tag::kClone, "mirror"));
        auto& clone = static_cast<Monster_Layer&>(*clones_.back().node);
        if (clone.node_buff)
            clone.node_buff->setVisible(false);
        if (clone.monster)
            clone.monster->setOpacity(kCloneOpacity);
        clone.play("normal");
    }
    // The clones stand still until the shot. Without this mark followClones would find them at
    // rest after the next step and remove them.
    clonesFresh_ = true;
}

void Ball::follow() const {
    moveNodeToBody(ball_);
}

bool Ball::followClones() {
    std::for_each(clones_.begin(), clones_.end(), moveNodeToBody);
    if (clonesFresh_)
        return true;
    // One moving clone keeps them all on the field. With no clones the loop is skipped and the
    // answer is true, so the turn does not wait.
    bool stopped = true;
    for (const Piece& clone : clones_) {
        if (clone.body->GetLinearVelocity().Length() >= kRestingSpeed)
            stopped = false;
        else
            halt(*clone.body);
    }
    if (stopped)
        fire_.physics().removeAll(clones_);
    return stopped;
}

} // namespace battle
