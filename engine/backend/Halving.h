#pragma once

#include "engine/backend/Image.h"

namespace eng::backend {

/// The image at half its width and height, rounded up, each pixel filtered from the four nearest to its middle. The
/// pack builder makes a picture's smaller sizes with it, and the game those of pictures from elsewhere, so that each
/// size looks the same whichever made it.
Image halved(const Image& image);

} // namespace eng::backend
