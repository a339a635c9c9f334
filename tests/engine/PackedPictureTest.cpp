#include "engine/storage/PackedPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace eng::packed;

namespace {

constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kInk = 0xFF204080;
constexpr std::uint32_t kHalf = 0x80102040;

std::vector<std::byte> unpacked(const std::string& file, PictureSize size) {
    std::vector<std::byte> pixels(static_cast<std::size_t>(size.width) * size.height * 4);
    return unpackPicture(file, pixels) ? pixels : std::vector<std::byte>();
}

std::vector<std::byte> bytesOf(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::byte> bytes(pixels.size() * 4);
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(PackedPicture, RunsOfEveryKindReadBackToThePixels) {
    std::vector<std::uint32_t> mixed(40 * 3, kClear);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = i < 37 ? kClear : i < 70 ? kInk : i % 3 == 0 ? kHalf : static_cast<std::uint32_t>(i);
    const struct {
        PictureSize size;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {{1, 1}, {kInk}},
        {{5, 1}, {kClear, kInk, kHalf, kInk, kClear}},
        {{64, 64}, std::vector<std::uint32_t>(64 * 64, kClear)},
        {{17, 33}, std::vector<std::uint32_t>(17 * 33, kHalf)},
        {{40, 3}, mixed},
    };
    for (const auto& [size, pixels] : cases) {
        const std::string file = packPicture(size, pixels);
        ASSERT_TRUE(packedPictureSize(file));
        EXPECT_EQ(packedPictureSize(file)->width, size.width);
        EXPECT_EQ(packedPictureSize(file)->height, size.height);
        EXPECT_EQ(unpacked(file, size), bytesOf(pixels)) << size.width << "x" << size.height;
    }
    // Runs of one colour take a few bytes, whatever their length.
    EXPECT_LT(packPicture({64, 64}, cases[2].pixels).size(), 32U);
    EXPECT_LT(packPicture({17, 33}, cases[3].pixels).size(), 32U);
}

TEST(PackedPicture, DamagedFilesAreRefused) {
    const std::vector<std::uint32_t> pixels = {kInk, kHalf, kInk, kClear, kClear, kClear};
    const std::string good = packPicture({3, 2}, pixels);
    ASSERT_EQ(unpacked(good, {3, 2}), bytesOf(pixels));

    std::string wide = good;
    wide[8] = '\x7f';
    wide[9] = '\x7f';
    std::string badKind = good;
    badKind[16] = static_cast<char>(badKind[16] | 3);
    for (const std::string& bad : {good.substr(0, good.size() - 1), good + '\x04', good.substr(0, 16), badKind,
                                   good.substr(0, 16) + "\xff\xff\xff\xff\xff\x01"}) {
        EXPECT_EQ(unpacked(bad, {3, 2}), std::vector<std::byte>()) << bad.size();
    }
    for (const std::string& bad : {std::string(), good.substr(0, 12), std::string("\x89PNG\r\n\x1a\n") + good, wide})
        EXPECT_FALSE(packedPictureSize(bad));
    EXPECT_EQ(unpacked(good, {2, 3}).size(), 24U) << "the same number of pixels reads";
    std::vector<std::byte> tooFew(5 * 4);
    EXPECT_FALSE(unpackPicture(good, tooFew));
}
