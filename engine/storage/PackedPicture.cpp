#include "engine/storage/PackedPicture.h"

#include <fmt/format.h>
#include <lz4.h>
#define LZ4_HC_STATIC_LINKING_ONLY
#include <lz4hc.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace eng::packed {
namespace {

/// After the start: the width and the height, four bytes each, least significant first; in one byte, how many smaller
/// sizes follow; and for each, where its pixels begin, four bytes from the start of the file. Then the pixels of each
/// size in turn, each size one LZ4 block.
constexpr std::size_t kSizeEnd = kPictureStart.size() + 8;
constexpr std::size_t kHeaderSize = kSizeEnd + 1;
constexpr std::size_t kOffsetSize = 4;
constexpr std::size_t kPixelSize = 4;
/// An LZ4 block gives at most this many bytes for each of its own: the longest match costs one more byte for every 255
/// bytes that it repeats.
constexpr std::size_t kMostGrowth = 255;

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void appendLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(value >> (8 * i));
}

/// Where the pixels of each size lie in the file.
struct Sizes {
    std::array<std::string_view, kMaxSmallerSizes + 1> blocks;
    std::size_t count = 0;
};

/// Nothing when the header is damaged.
std::optional<Sizes> sizesIn(std::string_view bytes) {
    if (!packedPictureSize(bytes))
        return std::nullopt;
    const auto smaller = static_cast<unsigned char>(bytes[kSizeEnd]);
    std::size_t start = kHeaderSize + smaller * kOffsetSize;
    if (smaller > kMaxSmallerSizes || bytes.size() < start)
        return std::nullopt;
    Sizes sizes;
    for (std::size_t i = 0; i <= smaller; ++i) {
        const std::size_t end = i == smaller ? bytes.size() : littleEndian(bytes.substr(kHeaderSize + i * kOffsetSize));
        if (end < start || end > bytes.size())
            return std::nullopt;
        sizes.blocks.at(sizes.count++) = bytes.substr(start, end - start);
        start = end;
    }
    return sizes;
}

std::size_t pixelBytes(PictureSize size) {
    return static_cast<std::size_t>(size.width) * size.height * kPixelSize;
}

void appendBlock(std::string& out, std::span<const std::uint32_t> pixels) {
    const std::size_t bytes = pixels.size_bytes();
    const std::size_t start = out.size();
    out.resize(start + LZ4_compressBound(static_cast<int>(bytes)));
    // The highest level, with fewer and longer matches where that costs little: a file is written once and decoded
    // each time that a screen opens, and each match costs the decoder about as much as copying a few dozen bytes.
    const std::unique_ptr<LZ4_streamHC_t, int (*)(LZ4_streamHC_t*)> stream(LZ4_createStreamHC(), LZ4_freeStreamHC);
    LZ4_setCompressionLevel(stream.get(), LZ4HC_CLEVEL_MAX);
    LZ4_favorDecompressionSpeed(stream.get(), 1);
    const int written =
        LZ4_compress_HC_continue(stream.get(), reinterpret_cast<const char*>(pixels.data()), out.data() + start,
                                 static_cast<int>(bytes), static_cast<int>(out.size() - start));
    out.resize(start + static_cast<std::size_t>(written));
}

} // namespace

PictureSize halvedSize(PictureSize size, int halvings) {
    for (int i = 0; i < halvings; ++i)
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
    return size;
}

bool isPackedPicture(std::string_view bytes) {
    return bytes.starts_with(kPictureStart);
}

std::optional<PictureSize> packedPictureSize(std::string_view bytes) {
    if (!isPackedPicture(bytes) || bytes.size() < kHeaderSize)
        return std::nullopt;
    const std::uint32_t width = littleEndian(bytes.substr(kPictureStart.size()));
    const std::uint32_t height = littleEndian(bytes.substr(kPictureStart.size() + 4));
    if (std::min(width, height) == 0 || std::max<std::uint32_t>(width, height) > kMaxSide)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<int> packedSmallerSizes(std::string_view bytes) {
    const std::optional<Sizes> sizes = sizesIn(bytes);
    if (!sizes)
        return std::nullopt;
    return static_cast<int>(sizes->count) - 1;
}

std::string refusalOf(std::string_view bytes, int halvings) {
    const std::optional<Sizes> sizes = sizesIn(bytes);
    if (!sizes)
        return "its header is damaged";
    if (halvings < 0 || static_cast<std::size_t>(halvings) >= sizes->count)
        return fmt::format("it holds no size at 1/{}", 1 << std::clamp(halvings, 0, 16));
    const PictureSize size = halvedSize(*packedPictureSize(bytes), halvings);
    const std::size_t held = sizes->blocks.at(halvings).size();
    if (pixelBytes(size) > held * kMostGrowth)
        return fmt::format("it claims {}x{} pixels, more than its {} bytes can hold", size.width, size.height, held);
    return {};
}

bool unpackPicture(std::string_view bytes, std::span<std::byte> pixels, int halvings) {
    if (!refusalOf(bytes, halvings).empty())
        return false;
    const PictureSize size = halvedSize(*packedPictureSize(bytes), halvings);
    if (pixels.size() != pixelBytes(size) || pixels.size() > std::numeric_limits<int>::max())
        return false;
    const std::string_view block = sizesIn(bytes)->blocks.at(halvings);
    const int read = LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(pixels.data()),
                                         static_cast<int>(block.size()), static_cast<int>(pixels.size()));
    return read >= 0 && static_cast<std::size_t>(read) == pixels.size();
}

std::string packPicture(PictureSize size, std::span<const std::uint32_t> pixels, int smallerSizes, Halve halve) {
    smallerSizes = halve ? std::clamp(smallerSizes, 0, kMaxSmallerSizes) : 0;
    std::string out(kPictureStart);
    appendLittleEndian(out, size.width);
    appendLittleEndian(out, size.height);
    out += static_cast<char>(smallerSizes);
    const std::size_t offsets = out.size();
    out.resize(out.size() + smallerSizes * kOffsetSize);
    appendBlock(out, pixels);
    std::vector<std::uint32_t> smaller;
    for (int i = 0; i < smallerSizes; ++i) {
        smaller = halve(size, i == 0 ? pixels : std::span<const std::uint32_t>(smaller));
        size = halvedSize(size);
        std::string start;
        appendLittleEndian(start, static_cast<std::uint32_t>(out.size()));
        out.replace(offsets + i * kOffsetSize, kOffsetSize, start);
        appendBlock(out, smaller);
    }
    return out;
}

} // namespace eng::packed
