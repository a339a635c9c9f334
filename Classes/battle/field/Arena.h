#pragma once

#include "battle/field/Physics.h"

namespace battle {

/// A wave's background, its walls, and what its ground does to the team.
class Arena : public Collaborator {
public:
    using Collaborator::Collaborator;

    void build(const std::string& mapId);
    void clear();
    /// A MapType.
    [[nodiscard]] int mapType() const { return map_ ? map_->type : 0; }
    /// Spares the team the ground of this wave.
    void setImmune(bool immune) { immune_ = immune; }
    /// Called at the start of each player turn.
    void applyGround();

private:
    void addBands();
    /// Burning ground.
    void ignoreTheTerrain();
    /// Sticky ground.
    void ignoreBdbuffMap();

    const tb_map_ItemData* map_ = nullptr;
    Piece walls_;
    bool hasBands_ = false;
    bool immune_ = false;
};

} // namespace battle
