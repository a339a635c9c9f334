#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Fonts.h"

#include <memory>

namespace eng {

/// Draws into memory; needs neither a window nor a display.
std::unique_ptr<Renderer> makeOffscreenRenderer(Size pixels);

/// The fonts for a renderer of this backend. They hold textures, so they must end before it does.
/// Throws std::runtime_error when a font file cannot be read.
std::unique_ptr<Fonts> makeFonts(Renderer& renderer);

} // namespace eng
