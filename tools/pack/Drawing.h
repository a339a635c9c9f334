#pragma once

#include <string>
#include <vector>

namespace pack {

/// The PNG of an SVG, at the size that it states. Throws when it is malformed or states none.
std::string drawSvg(const std::string& svg);
/// Names the renderer, whose version the pixels depend on.
std::string rendererVersion();

struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where each of the PNGs lies in their sheet. Throws when they do not fit one texture.
std::vector<Frame> arrangeSheet(const std::vector<std::string>& pictures);
/// The PNG of that sheet.
std::string drawSheet(const std::vector<std::string>& pictures);
/// The pack's own file of a PNG's pixels, which the game loads far faster.
std::string packedPicture(const std::string& png);

} // namespace pack
