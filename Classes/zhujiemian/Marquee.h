#pragma once

#include "engine/text/Label.h"

/// Scrolls the label across the window, pausing in the middle, over and over. A waiting broadcast takes its place for
/// one round. The label's parent must stand at x 0.
void recursionPaoMaDeng(eng::Label* label);
