#pragma once

#include "battle/Fire.h"
#include "config/Records.h"

// The special skills, which the ball sets off by hitting a monster or picking up a prop.

namespace battle {

/// Releases the one that the last step of the world has set off, if any.
void showPetSpeSkill(Fire& fire);
/// Releases one for the attacking pet, at PlayerMgr's special-skill position.
void createSpecialBody(Fire& fire, const tb_specialSkill_config& trait);

} // namespace battle
