#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace eng::backend {

/// How much of each pixel of a line of text is inked. Rows run from the top.
struct Ink {
    int width = 0, height = 0;
    /// Where the start of the baseline lies, from the top left corner.
    int originX = 0, originY = 0;
    std::vector<std::uint8_t> letters;
    /// The letters with their outline; empty without one.
    std::vector<std::uint8_t> outlined;
};

/// Shapes and inks single lines in the rounded face, taking each character that it lacks from the fallback face.
/// Nothing is hinted, so a line has the same proportions at every size. Bytes that are not UTF-8 show as U+FFFD.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// The width of a line, as a multiple of the font size.
    float advance(std::string_view text);
    /// Both sizes are in pixels. The ink is empty for a blank line, and ends where a picture would get too wide.
    Ink ink(std::string_view text, float fontSize, float outlineWidth);

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

} // namespace eng::backend
