#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// The five times stronger shot that a full SP gauge gives, and the show that announces it.
class SuperShot : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Makes the next shot a super shot if the gauge is full, and an ordinary one if not.
    void showAngerAni();
    /// At a launch: empties a full gauge.
    void spend();
    /// Ends the show and its looping sound.
    void clearSuperAni();

private:
    void playSuperAni();
    void addFrontFlames();

    std::vector<eng::Ref<eng::Node>> effects_;
};

} // namespace battle
