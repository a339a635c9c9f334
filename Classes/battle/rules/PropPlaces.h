#pragma once

#include "config/Records.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

#include <optional>
#include <vector>

namespace battle {

/// The places that one wave has left for its props.
class PropPlaces {
public:
    using Points = std::vector<eng::Vec2>;

    PropPlaces() = default;
    /// Leaves out the pickup places that an obstacle covers.
    PropPlaces(Points pickupPlaces, Points trapPlaces, const Points& obstacles);

    /// A place for a pickup, clear of the ball. One on which a pickup still lies is given up for the rest of the wave.
    std::optional<eng::Vec2> getPosIndex(const Points& pickups, eng::Vec2 ball, eng::Random& random);
    /// A place for a trap, where none lies yet. Each monster uses up the first place that it covers.
    std::optional<eng::Vec2> getDebuffPos(const Points& traps, const std::vector<eng::Rect>& monsters,
                                          eng::Random& random);

private:
    Points pickupPlaces_;
    Points trapPlaces_;
};

/// Draws a prop by the weights "dropPro"; null when there is nothing to draw from.
const tb_props_ItemData* drawProp(const std::vector<tb_props_ItemData>& props, eng::Random& random);

} // namespace battle
