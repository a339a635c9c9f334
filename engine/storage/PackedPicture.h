#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The pack's own picture file: premultiplied pixels in runs, which load at about the speed of copying them.
namespace eng::packed {

struct PictureSize {
    int width = 0, height = 0;
};

/// What such a file starts with; no PNG does.
inline constexpr std::string_view kPictureStart("\x8b"
                                                "CPIX\r\n\x1a",
                                                8);
/// The largest width or height.
inline constexpr int kMaxSide = 8192;

/// Whether the bytes claim to be such a file, whole or not.
bool isPackedPicture(std::string_view bytes);
/// The size that the header states, or nothing when it is no sensible one.
std::optional<PictureSize> packedPictureSize(std::string_view bytes);
/// Fills the pixels, four bytes each (red, green, blue and alpha, each colour already multiplied by alpha), rows from
/// the top. False when the bytes are not exactly a picture of that many pixels; the pixels are then left in any state.
bool unpackPicture(std::string_view bytes, std::span<std::byte> pixels);
/// The file of such pixels.
std::string packPicture(PictureSize size, std::span<const std::uint32_t> pixels);

} // namespace eng::packed
