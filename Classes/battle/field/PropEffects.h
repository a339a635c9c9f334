#pragma once

#include "battle/Fire.h"

// What a prop does when it is touched. These run inside the world's step, and mark a spent prop by hiding it.

namespace battle {

/// The ball has touched the prop.
void eatProps(Fire& fire, eng::Node& prop);
/// A monster has.
void damageBySpecialProp(Fire& fire, eng::Node& prop, eng::Node& monster);

} // namespace battle
