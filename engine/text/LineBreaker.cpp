#include "engine/text/LineBreaker.h"

#include "engine/Platform.h"
#include "engine/core/Utf8.h"

namespace eng {
namespace {

constexpr std::string_view kEllipsis = "…";

/// From U+3000 on lie the scripts that are written without spaces.
bool isIdeograph(char lead) {
    return static_cast<unsigned char>(lead) >= 0xE3;
}

/// The length of the longest run of whole characters that fits, and at least of one.
std::size_t fittingLength(std::string_view text, const Font& font, float width) {
    std::vector<std::size_t> ends;
    // No glyph is narrower than a point, which bounds the search in a very long text.
    for (std::size_t at = 0; at < text.size() && static_cast<float>(ends.size()) <= std::max(width, 0.F);)
        ends.push_back(at = utf8::next(text, at));
    if (ends.empty())
        return 0;
    const auto tooWide = std::partition_point(ends.begin() + 1, ends.end(), [&](std::size_t end) {
        return platform().fonts->width(text.substr(0, end), font) <= width;
    });
    return *(tooWide - 1);
}

void breakParagraph(std::string_view text, const Font& font, float width, std::vector<std::string>& lines) {
    while (width > 0) {
        const std::size_t fitting = fittingLength(text, font, width);
        if (fitting == text.size())
            break;
        std::size_t end = 0;
        for (std::size_t at = 0; at < fitting;) {
            const std::size_t after = utf8::next(text, at);
            if (text[after] == ' ' || text[at] == ' ' || text[at] == '-' || isIdeograph(text[at]) ||
                isIdeograph(text[after]))
                end = after;
            at = after;
        }
        const std::string_view line = text.substr(0, end > 0 ? end : fitting);
        lines.emplace_back(line.substr(0, line.find_last_not_of(' ') + 1));
        text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
        if (text.empty())
            return;
    }
    lines.emplace_back(text);
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, const Font& font, float width) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        breakParagraph(text.substr(0, end), font, width, lines);
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

std::string ellipsize(std::string_view line, const Font& font, float width) {
    const float room = width - platform().fonts->width(kEllipsis, font);
    return std::string(line.substr(0, fittingLength(line, font, room))).append(kEllipsis);
}

} // namespace eng
