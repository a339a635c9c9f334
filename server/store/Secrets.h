#pragma once

#include <string>
#include <string_view>

namespace server {

/// That many unpredictable bytes, as hexadecimal digits.
std::string randomToken(std::size_t bytes);

/// SHA-256 as hexadecimal digits.
std::string digestOf(std::string_view text);

/// A salted PBKDF2 hash that carries its own salt and number of rounds.
std::string hashPassword(std::string_view password, int rounds);
bool passwordMatches(std::string_view password, const std::string& hash);

} // namespace server
