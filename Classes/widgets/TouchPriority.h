#pragma once

#include "engine/input/Touch.h"

#include <limits>

/// Who is asked for a touch first. Among equals the latest to enter the scene goes first, and children before parents.
namespace priority {

/// Alone at the top: its buttons must work whether it came before or after an overlay.
inline constexpr int kMessageBox = std::numeric_limits<int>::min();
/// The loading overlay, the rich-text box and the tutorial's dialogs.
inline constexpr int kOverlay = kMessageBox + 1;
/// Sees touches without swallowing them.
inline constexpr int kTapSparkles = -228;
inline constexpr int kGuideMask = -130;
/// A popup that must come before every button below it.
inline constexpr int kPopup = -129;
/// Buttons, and the screens that forward touches to a list or keep them from what lies below.
inline constexpr int kScreen = eng::kMenuTouchPriority;

} // namespace priority
