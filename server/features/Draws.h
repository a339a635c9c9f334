#pragma once

#include "rules/SummonPrice.h"

#include <vector>

namespace server {

class Player;

/// Gives the player pets from the pool of a DrawType in the table draw_pools, and returns their ids. It charges
/// nothing.
std::vector<int> drawPets(Player& me, int drawType, int count);

} // namespace server
