#pragma once

// What the tutorial's mask and dialogs draw alike.

#include "guide/MaskLayer.h"
#include "widgets/Screen.h"

namespace guide_art {

/// A picture of the tutorial's folder, by its name without the ending.
eng::Sprite* sprite(const std::string& name);
eng::Sprite* speaker();
eng::Sprite* bubble(MaskLayer::eDIALOG kind);
/// The text of a step's dialog key, in the bubbles' style.
eng::Label* text(const std::string& dialogKey, eng::Size box);

} // namespace guide_art
