#pragma once

#include "battle/Collaborator.h"

#include <optional>

namespace battle {

/// The player's finger: a drag on the field aims and, let go, launches the ball the other way; a press on a pet goes
/// to its panels.
class Slingshot : public Collaborator {
public:
    /// A shorter drag is no shot.
    static constexpr float kShortestShot = 60;

    using Collaborator::Collaborator;

    void createArrow();
    void clear();
    /// Whether a touch would be taken now.
    [[nodiscard]] bool isReady() const;

    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);
    void touchCancelled();

private:
    void placeCue(eng::Vec2 pull);
    void launch(float radians);
    void endDrag();

    eng::Ref<eng::Node> arrow_;
    /// The id of the touch that aims.
    std::optional<int> drag_;
};

} // namespace battle
