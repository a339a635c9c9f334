#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Wherever these count or cut, a byte that belongs to no valid sequence is a character of its own.
namespace utf8 {

/// The number of characters.
std::size_t length(std::string_view text);
/// The longest beginning of at most `maxBytes` bytes that splits no character.
std::string cutToBytes(std::string_view text, std::size_t maxBytes);
/// The first `maxCharacters` characters.
std::string cutToLength(std::string_view text, std::size_t maxCharacters);
bool isValid(std::string_view text);
/// The text with '?' in place of each invalid byte; it is as long as before.
std::string makeValid(std::string_view text);

} // namespace utf8
