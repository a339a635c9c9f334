#pragma once

#include "engine/scene/Node.h"

namespace battle {

/// Lobs three shots over the top of the arena, and calls `hit` as each arrives.
void playMonsterBulletAni(eng::Node& layer, eng::Vec2 from, eng::Vec2 to, const eng::Callback& hit);

} // namespace battle
