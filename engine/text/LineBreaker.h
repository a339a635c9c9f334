#pragma once

#include "engine/text/Fonts.h"

#include <vector>

namespace eng {

/// Breaks text at its line ends and, unless `width` is 0, wherever a line would grow wider: at spaces, between
/// ideographs, and inside a word only when it is too long for a line by itself. Gives at least one line.
std::vector<std::string> breakLines(std::string_view text, const Font& font, float width);

/// As much of the line as fits the width with an ellipsis after it.
std::string ellipsize(std::string_view line, const Font& font, float width);

} // namespace eng
