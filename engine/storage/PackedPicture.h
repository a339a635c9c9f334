#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The pack's own picture file: premultiplied pixels, compressed with LZ4 so that they load at about the speed of
/// copying them, followed by the picture's smaller sizes, made when the pack is built rather than each time that it is
/// drawn small.
namespace eng::packed {

struct PictureSize {
    int width = 0, height = 0;
};

/// What such a file starts with; no PNG does.
inline constexpr std::string_view kPictureStart("\x8b"
                                                "CPZ4\r\n\x1a",
                                                8);
/// The largest width or height.
inline constexpr int kMaxSide = 8192;
/// How many smaller sizes a file holds at most, each half the one before.
inline constexpr int kMaxSmallerSizes = 3;

/// Half of each side, rounded up, that many times over.
PictureSize halvedSize(PictureSize size, int halvings = 1);

/// Whether the bytes claim to be such a file, whole or not.
bool isPackedPicture(std::string_view bytes);
/// The size that the header states, or nothing when it is no sensible one.
std::optional<PictureSize> packedPictureSize(std::string_view bytes);
/// How many smaller sizes the file holds, or nothing when its header is damaged.
std::optional<int> packedSmallerSizes(std::string_view bytes);
/// Why the picture halved that many times cannot be read from the file, before anything is allocated for it: a header
/// can claim 8192 x 8192 pixels in a few bytes. Empty when it may be read; its data can still turn out damaged.
std::string refusalOf(std::string_view bytes, int halvings = 0);
/// Fills the pixels, four bytes each (red, green, blue and alpha, each colour already multiplied by alpha), rows from
/// the top, of the picture or of one of its smaller sizes. False when the bytes do not hold exactly that many pixels
/// of that size; the pixels are then left in any state.
bool unpackPicture(std::string_view bytes, std::span<std::byte> pixels, int halvings = 0);
/// The file of such pixels, with as many smaller sizes, each made by `halve` from the one before.
using Halve = std::vector<std::uint32_t> (*)(PictureSize size, std::span<const std::uint32_t> pixels);
std::string packPicture(PictureSize size, std::span<const std::uint32_t> pixels, int smallerSizes = 0,
                        Halve halve = nullptr);

} // namespace eng::packed
