#pragma once

#include "engine/scene/Sprite.h"

/// Makes the sprite the red badge of a count: hidden below 1, the digit up to 9, and one picture for all above.
void showCount(eng::Sprite* badge, int count);
/// A new badge, for a row.
eng::Sprite* countBadge(int count);
