#pragma once

#include "battle/Collaborator.h"

namespace battle {

/// Counts the hits of a shot and of the battle, and turns them into SP by way of the orbs that they drop.
class ComboCounter : public Collaborator {
public:
    enum Source { ByContact, ByTrait };

    using Collaborator::Collaborator;

    void create();
    /// Counts a hit.
    void showHits(Source source);
    /// Enters the hits of the last shot into the battle's statistics.
    void showComboNum();
    [[nodiscard]] int best() const { return player().getMaxComboNum(); }
    [[nodiscard]] int total() const { return total_; }

    void dropSpAni(eng::Vec2 point);
    /// Flies the dropped orbs to the SP gauge. False when there are none.
    bool runDropRelicsAction();

private:
    eng::Ref<eng::Node> word_;
    int total_ = 0;
};

} // namespace battle
