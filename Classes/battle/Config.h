#pragma once

#include "battle/rules/Damage.h"
#include "config/Records.h"

// What the battle looks up in the tables again and again.

namespace battle {

/// A factor that tb_config lacks is 100.
DamageFactors damageFactors();
/// The row of the team's buff of that type; null without one.
const tb_skillBuff_config* teamBuff(int type);

} // namespace battle
