#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"

#include <memory>

namespace eng {

/// Draws into memory; needs neither a window nor a display.
std::unique_ptr<Renderer> makeOffscreenRenderer(Size pixels);

/// The fonts, for any renderer of this backend.
/// Throws std::runtime_error when a font file cannot be read.
std::unique_ptr<Fonts> makeFonts();

} // namespace eng
