#include "engine/storage/PackedPicture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace eng::packed {
namespace {

/// After the start: the width and the height, four bytes each, least significant first; in one byte, how many smaller
/// sizes follow; and for each, where its runs begin, four bytes from the start of the file. Then the runs of each size
/// in turn, until its pixels are all there, each a count of pixels and a kind in one number (count x 4 + kind) of seven
/// bits a byte, least significant first, the high bit set on every byte but the last.
enum Kind : std::uint32_t {
    /// That many pixels follow.
    kCopy = 0,
    /// That many transparent ones.
    kClear = 1,
    /// One pixel follows, for that many.
    kRepeat = 2,
};
constexpr int kKindBits = 2;
constexpr std::size_t kSizeEnd = kPictureStart.size() + 8;
constexpr std::size_t kHeaderSize = kSizeEnd + 1;
constexpr std::size_t kOffsetSize = 4;
/// Shorter runs of one colour are copied: a run costs more to start than a few pixels do to copy.
constexpr std::size_t kShortestRun = 16;
constexpr int kLongestNumber = 5;
constexpr std::size_t kPixelSize = 4;
/// How many pixels of a run are written at once.
constexpr std::size_t kRepeatBlock = 16;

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

void appendNumber(std::string& out, std::uint64_t value) {
    for (; value >= 0x80; value >>= 7)
        out += static_cast<char>(value | 0x80);
    out += static_cast<char>(value);
}

std::size_t sameFrom(std::span<const std::uint32_t> pixels, std::size_t at, std::size_t enough) {
    std::size_t end = at + 1;
    while (end < pixels.size() && end - at < enough && pixels[end] == pixels[at])
        ++end;
    return end - at;
}

/// Where the runs of each size lie in the file.
struct Sizes {
    std::array<std::string_view, kMaxSmallerSizes + 1> runs;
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
        sizes.runs.at(sizes.count++) = bytes.substr(start, end - start);
        start = end;
    }
    return sizes;
}

bool unpackRuns(std::string_view runs, std::span<std::byte> pixels) {
    const char* in = runs.data();
    const char* const end = runs.data() + runs.size();
    std::byte* out = pixels.data();
    std::size_t left = pixels.size() / kPixelSize;
    while (in != end) {
        std::uint64_t number = 0;
        for (int shift = 0;; shift += 7) {
            if (in == end || shift == 7 * kLongestNumber)
                return false;
            const auto byte = static_cast<unsigned char>(*in++);
            number |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80)
                break;
        }
        const std::uint64_t count = number >> kKindBits;
        if (count > left)
            return false;
        const std::size_t bytesOfRun = count * kPixelSize;
        switch (number & ((1U << kKindBits) - 1)) {
        case kCopy:
            if (static_cast<std::size_t>(end - in) < bytesOfRun)
                return false;
            std::memcpy(out, in, bytesOfRun);
            in += bytesOfRun;
            break;
        case kClear: std::memset(out, 0, bytesOfRun); break;
        case kRepeat: {
            if (static_cast<std::size_t>(end - in) < kPixelSize)
                return false;
            std::array<std::byte, kRepeatBlock * kPixelSize> block{};
            for (std::size_t at = 0; at < block.size(); at += kPixelSize)
                std::memcpy(&block[at], in, kPixelSize);
            in += kPixelSize;
            std::size_t done = 0;
            for (; done + block.size() <= bytesOfRun; done += block.size())
                std::memcpy(out + done, block.data(), block.size());
            std::memcpy(out + done, block.data(), bytesOfRun - done);
            break;
        }
        default: return false;
        }
        out += bytesOfRun;
        left -= count;
    }
    return left == 0;
}

void appendRuns(std::string& out, std::span<const std::uint32_t> pixels) {
    for (std::size_t at = 0; at < pixels.size();) {
        if (const std::size_t same = sameFrom(pixels, at, pixels.size()); same >= kShortestRun) {
            appendNumber(out, same << kKindBits | (pixels[at] == 0 ? kClear : kRepeat));
            if (pixels[at] != 0)
                out.append(reinterpret_cast<const char*>(&pixels[at]), sizeof(std::uint32_t));
            at += same;
            continue;
        }
        std::size_t end = at;
        while (end < pixels.size()) {
            const std::size_t same = sameFrom(pixels, end, kShortestRun);
            if (same >= kShortestRun)
                break;
            end += same;
        }
        appendNumber(out, (end - at) << kKindBits | kCopy);
        out.append(reinterpret_cast<const char*>(&pixels[at]), (end - at) * sizeof(std::uint32_t));
        at = end;
    }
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

bool unpackPicture(std::string_view bytes, std::span<std::byte> pixels, int halvings) {
    const std::optional<Sizes> sizes = sizesIn(bytes);
    if (!sizes || halvings < 0 || static_cast<std::size_t>(halvings) >= sizes->count)
        return false;
    const PictureSize size = halvedSize(*packedPictureSize(bytes), halvings);
    if (pixels.size() != static_cast<std::size_t>(size.width) * size.height * kPixelSize)
        return false;
    return unpackRuns(sizes->runs.at(halvings), pixels);
}

std::string packPicture(PictureSize size, std::span<const std::uint32_t> pixels, int smallerSizes, Halve halve) {
    smallerSizes = halve ? std::clamp(smallerSizes, 0, kMaxSmallerSizes) : 0;
    std::string out(kPictureStart);
    appendLittleEndian(out, size.width);
    appendLittleEndian(out, size.height);
    out += static_cast<char>(smallerSizes);
    const std::size_t offsets = out.size();
    out.resize(out.size() + smallerSizes * kOffsetSize);
    appendRuns(out, pixels);
    std::vector<std::uint32_t> smaller;
    for (int i = 0; i < smallerSizes; ++i) {
        smaller = halve(size, i == 0 ? pixels : std::span<const std::uint32_t>(smaller));
        size = halvedSize(size);
        std::string start;
        appendLittleEndian(start, static_cast<std::uint32_t>(out.size()));
        out.replace(offsets + i * kOffsetSize, kOffsetSize, start);
        appendRuns(out, smaller);
    }
    return out;
}

} // namespace eng::packed
