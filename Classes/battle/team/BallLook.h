#pragma once

#include "battle/Collaborator.h"
#include "battle/UnitLayers.h"

namespace battle {

/// How the ball looks: the pet on it, the change to the next pet, the charge of a drag, and the trail of a fast shot.
class BallLook : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Shows the attacking pet on the ball or a clone.
    void setPlayerIcon(Monster_Layer& ball) const;
    /// Gives a new ball what a charge and the change of pets need.
    void dress();
    void summon();
    /// Changes over to the attacking pet from the one with that index.
    void changePellixIcon(int previous);

    /// @name Charging
    /// The ball shakes on its own meanwhile, and does not follow its body.
    ///@{
    void createEnergy();
    void removeEnergy();
    [[nodiscard]] bool isCharging() const { return energy_ != nullptr; }
    ///@}

    /// Leaves afterimages until the ball stops.
    void startTrail();

private:
    [[nodiscard]] std::string ballPicture(int pet) const;
    /// The aura: the pet's figure, glowing above the charged ball.
    void changePellixBg();
    void hidePellixBg();
    void updateBulletPos();

    /// Inside the ball.
    eng::Ref<eng::Sprite> ghost_, innerHalo_, outerHalo_;
    /// They last through all waves, hidden but for a charge.
    eng::Ref<eng::Sprite> aura_, auraGlow_;
    /// While charging.
    eng::Ref<eng::Node> energy_;
};

} // namespace battle
