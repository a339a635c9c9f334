#pragma once

#include "battle/UnitLayers.h"
#include "battle/field/Physics.h"

namespace battle {

/// The impulse of an ordinary shot.
inline constexpr float kShotImpulse = 20;
inline constexpr eng::Vec2 kBallStart{320, 300};

/// The attacking pet as a body, with its clones. There is one from the building of a wave to its end.
class Ball : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// At the start, and hidden.
    void create();
    void clear();
    [[nodiscard]] Monster_Layer* node() const { return static_cast<Monster_Layer*>(ball_.node.get()); }
    [[nodiscard]] b2Body& body() const { return *ball_.body; }
    [[nodiscard]] eng::Vec2 position() const { return ball_.node->position(); }

    /// @name The shot
    ///@{
    /// Multiplies the impulse of the next shot.
    void setSpeedSkillRatio(float ratio) { speedRatio_ = ratio; }
    [[nodiscard]] float speedRatio() const { return speedRatio_; }
    /// Sends the ball and its clones off, to fly freely for three seconds and then run out.
    void launch(float radians);
    /// Stops a ball that has all but stopped, and tells whether it stands.
    bool settle();
    /// For a second try at a lesson.
    void returnToStart();
    /// Whether the ball passes through obstacles.
    void judgeThroughBuff(bool through);
    void scaleDamping(float factor) { setDamping(damping_ * factor); }
    ///@}

    /// Two pale copies beside the ball, which join the next shot.
    void showClonSkillAni();

    /// @name After each step of the world
    ///@{
    void follow() const;
    /// Also takes them away once they have run out. False while the turn has to wait for them.
    bool followClones();
    ///@}

private:
    Piece setPlayerBody(eng::Vec2 position, int nodeTag, const char* shape);
    void applyLinearImpulseToClon(eng::Vec2 impulse) const;
    void setDamping(float damping);
    void playerTick();

    Piece ball_;
    std::vector<Piece> clones_;
    float speedRatio_ = 1;
    float damping_ = 0;
    /// Until the shot that they join begins to run out.
    bool clonesFresh_ = false;
};

} // namespace battle
