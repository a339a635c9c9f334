#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void expect(bool condition) {
    if (!condition)
        std::abort();
}

/// Feeds a stream to a reader in pieces of one size, and hands each message to `take`.
template <class Reader, class Take>
void feedInPieces(Reader& reader, std::string_view stream, std::size_t pieceSize, Take take) {
    for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
        reader.feed(stream.substr(at, pieceSize));
        while (const auto message = reader.next())
            take(*message);
    }
}

} // namespace fuzz
