#pragma once

#include <string_view>

/// Steps through text by characters. A byte that starts no valid sequence counts as a character by itself.
namespace eng::utf8 {

constexpr bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Where the character after the one at `at` starts.
constexpr std::size_t next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t end = at + (lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1);
    do
        ++at;
    while (at < end && at < text.size() && isContinuation(text[at]));
    return at;
}

constexpr std::string_view withoutLast(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at = next(text, at))
        last = at;
    return text.substr(0, last);
}

constexpr std::string_view first(std::string_view text, int characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters)
        end = next(text, end);
    return text.substr(0, end);
}

} // namespace eng::utf8
