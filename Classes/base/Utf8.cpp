/*
 * Counts, cuts and repairs UTF-8 text by walking it from one character boundary to the next. A
 * byte that begins no valid sequence counts as one character of its own, so bad input still moves
 * each walk forward.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace utf8 {
namespace {

/// The size of the valid sequence that the text begins with, or 0.
std::size_t sequenceSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading 1 bits tell the size: none for ASCII, one for a continuation byte, which cannot
    // begin a character, and two to four for a sequence of that many bytes. The text must not be
    // empty.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0)
        return 1;
    if (size == 1 || size > 4 || size > text.size())
        return 0;

    // The mask keeps the lead byte's payload, and each further byte adds six bits: C3 A9 gives 3,
    // then 3 * 64 + 41 = 0xE9.
    char32_t code = lead & (0x7FU >> size);
    for (const char c : text.substr(1, size - 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::countl_one(byte) != 1)
            return 0;
        code = code << 6U | (byte & 0x3FU);
    }
    // Indexed by size, the smallest code that needs that many bytes. It rejects overlong forms
    // such as C0 80, which would decode to 0.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[size] || code > 0x10FFFF || surrogate ? 0 : size;
}

std::size_t nextBoundary(std::string_view text, std::size_t at) {
    return at + std::max<std::size_t>(sequenceSize(text.substr(at)), 1);
}

} // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at = nextBoundary(text, at))
        ++count;
    return count;
}

std::string cutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    std::size_t end = 0;
    // The text is longer than maxBytes, so this stops before its end. With three-byte characters
    // and a limit of 4, the cut falls at 3.
    while (nextBoundary(text, end) <= maxBytes)
        end = nextBoundary(text, end);
    return std::string(text.substr(0, end));
}

std::string cutToLength(std::string_view text, std::size_t maxCharacters) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxCharacters && end < text.size(); ++count)
        end = nextBoundary(text, end);
    return std::string(text.substr(0, end));
}

bool isValid(std::string_view text) {
    // A '?' already in the text is valid and stays, so the two are equal only if nothing had to be
    // replaced.
    return makeValid(text) == text;
}

std::string makeValid(std::string_view text) {
    std::string valid(text);
    for (std::size_t at = 0; at < text.size(); at = nextBoundary(text, at)) {
        // One byte replaces one byte, which keeps the size and lets offsets in the original index
        // the copy.
        if (sequenceSize(text.substr(at)) == 0)
            valid[at] = '?';
    }
    return valid;
}

} // namespace utf8
