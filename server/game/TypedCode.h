#pragma once

#include <cctype>
#include <string>

namespace server {

/// A code that a player has typed, as codes are compared: in capitals and without blanks.
inline std::string typedCode(std::string code) {
    std::erase(code, ' ');
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

} // namespace server
