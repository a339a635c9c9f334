#pragma once

#include "battle/Fire.h"

// Giving buffs and letting their turns pass. The team's are kept by PlayerMgr, a monster's in its record; those that
// change a hit are read where the hit is worked out.

namespace battle {

/// `target` is a SkillTarget.
void addSkillBuff(Fire& fire, int buffId, int target);
/// At the start of a player turn.
void updatePlayerBuff(Fire& fire);
/// At the start of a monster turn.
void updateMonsterBuff(Fire& fire);

} // namespace battle
