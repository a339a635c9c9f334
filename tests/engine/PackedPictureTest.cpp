/*
 * Checks the packed picture format by packing pixels, reading them back and comparing bytes. It
 * covers full pictures, the chain of halved sizes stored with them, and files altered byte by
 * byte, which must be refused. The damage tests depend on the header's layout: width at byte 8,
 * height at 12, the number of smaller sizes at 16, and data from 17.
 */
#include "engine/storage/PackedPicture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace eng::packed;

namespace {

constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kInk = 0xFF204080;
constexpr std::uint32_t kHalf = 0x80102040;

std::vector<std::byte> unpacked(const std::string& file, PictureSize size, int halvings = 0) {
    // The cast comes first so that the product is computed in `size_t` and not in `int`. An empty
    // result means that the file was refused.
    std::vector<std::byte> pixels(static_cast<std::size_t>(size.width) * size.height * 4);
    return unpackPicture(file, pixels, halvings) ? pixels : std::vector<std::byte>();
}

/// Keeps the top left pixel of each two by two, which tells each size apart.
std::vector<std::uint32_t> everyOther(PictureSize size, std::span<const std::uint32_t> pixels) {
    // The added 1 makes a halved picture differ from its source even when that has one colour: 8x8
    // of `kInk` gives 4x4 of `kInk + 1`, then 2x2 of `kInk + 2`. In an 8 wide picture, the pixel
    // at (1, 1) is taken from index 2 * 8 + 2 = 18.
    const PictureSize half = halvedSize(size);
    std::vector<std::uint32_t> kept;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x)
            kept.push_back(pixels[static_cast<std::size_t>(2 * y) * size.width + 2 * x] + 1);
    }
    return kept;
}

std::vector<std::byte> bytesOf(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::byte> bytes(pixels.size() * 4);
    // Copies in the machine's own byte order, so the comparison expects unpacked pixels in that
    // order too.
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    return bytes;
}

} // namespace

TEST(PackedPicture, PicturesReadBackToTheirPixels) {
    std::vector<std::uint32_t> mixed(40 * 3, kClear);
    // Mixes long runs with scattered pixels. Rows are 40 wide, so the run of ink from 37 to 69
    // crosses the end of a row.
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = i < 37 ? kClear : i < 70 ? kInk : i % 3 == 0 ? kHalf : static_cast<std::uint32_t>(i * 2654435761U);
    // The size check at the end of this test uses `cases[2]`, so a new case belongs after that
    // one.
    const struct {
        PictureSize size;
        std::vector<std::uint32_t> pixels;
    } cases[] = {
        {{1, 1}, {kInk}},
        {{5, 1}, {kClear, kInk, kHalf, kInk, kClear}},
        {{64, 64}, std::vector<std::uint32_t>(64 * 64, kClear)},
        {{17, 33}, std::vector<std::uint32_t>(17 * 33, kHalf)},
        {{40, 3}, mixed},
        // Compressed as far as the format goes: its data holds just enough for the size it claims.
        {{kMaxSide, 16}, std::vector<std::uint32_t>(kMaxSide * 16, kClear)},
    };
    for (const auto& [size, pixels] : cases) {
        const std::string file = packPicture(size, pixels);
        // Asserted, because the next two lines dereference the result.
        ASSERT_TRUE(packedPictureSize(file));
        EXPECT_EQ(packedPictureSize(file)->width, size.width);
        EXPECT_EQ(packedPictureSize(file)->height, size.height);
        EXPECT_EQ(refusalOf(file), "");
        EXPECT_EQ(unpacked(file, size), bytesOf(pixels)) << size.width << "x" << size.height;
    }
    // One colour takes a few bytes a kilobyte.
    EXPECT_LT(packPicture({64, 64}, cases[2].pixels).size(), 128U);
}

TEST(PackedPicture, SmallerSizesReadBackAsTheyWereMade) {
    std::vector<std::uint32_t> pixels(7 * 5);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i < 20 ? kClear : static_cast<std::uint32_t>(i * 0x01020304);
    // The last argument makes each smaller size from the one before, and the loop below repeats
    // the same steps to know what to expect.
    const std::string file = packPicture({7, 5}, pixels, kMaxSmallerSizes, everyOther);
    ASSERT_EQ(packedSmallerSizes(file), kMaxSmallerSizes);
    EXPECT_EQ(unpacked(file, {7, 5}), bytesOf(pixels));

    PictureSize size{7, 5};
    std::vector<std::uint32_t> expected = pixels;
    for (int halvings = 1; halvings <= kMaxSmallerSizes; ++halvings) {
        // Must come before `size` is halved, since it needs the width of the pixels it reads from.
        expected = everyOther(size, expected);
        size = halvedSize(size);
        EXPECT_EQ(unpacked(file, size, halvings), bytesOf(expected)) << halvings;
    }
    EXPECT_EQ(size.width, 1);
    EXPECT_EQ(size.height, 1);
    EXPECT_EQ(unpacked(file, {4, 3}, 0), std::vector<std::byte>()) << "a size of the wrong halving";
    EXPECT_EQ(unpacked(file, size, kMaxSmallerSizes + 1), std::vector<std::byte>());
    // Without a count and a function, no smaller sizes are stored.
    EXPECT_EQ(packedSmallerSizes(packPicture({7, 5}, pixels)), 0);
}

TEST(PackedPicture, DamagedFilesAreRefused) {
    const std::vector<std::uint32_t> pixels = {kInk, kHalf, kInk, kClear, kClear, kClear};
    const std::string good = packPicture({3, 2}, pixels);
    ASSERT_EQ(unpacked(good, {3, 2}), bytesOf(pixels));

    std::string wide = good;
    // Sets the two low bytes of the width, making it 0x7f7f = 32639, more than the header check
    // lets through.
    wide[8] = '\x7f';
    wide[9] = '\x7f';
    // Where the pixel data starts in a file without smaller sizes; the byte just before it holds
    // their number.
    constexpr std::size_t kRuns = 17;
    std::string badToken = good;
    badToken[kRuns] = '\xff';
    std::string tooManySizes = good;
    tooManySizes[kRuns - 1] = kMaxSmallerSizes + 1;
    // One byte short, one byte too many, no data at all, a broken first token, a bad sequence in
    // place of the data, and a count above the maximum.
    for (const std::string& bad : {good.substr(0, good.size() - 1), good + '\x04', good.substr(0, kRuns), badToken,
                                   good.substr(0, kRuns) + "\xff\xff\xff\xff\xff\x01", tooManySizes}) {
        EXPECT_EQ(unpacked(bad, {3, 2}), std::vector<std::byte>()) << bad.size();
    }

    // Each smaller size's runs begin at an offset in the header, in order, inside the file.
    std::vector<std::uint32_t> big(8 * 8, kInk);
    const std::string sized = packPicture({8, 8}, big, 2, everyOther);
    ASSERT_EQ(unpacked(sized, {4, 4}, 1).size(), 64U);
    // Rewrites one entry of the offset table, low byte first. The table sits at `kRuns` with four
    // bytes for each smaller size, so with two of them the full picture's data begins at 17 + 8 =
    // 25.
    const auto withOffset = [&sized](std::size_t which, std::uint32_t offset) {
        std::string changed = sized;
        for (std::size_t i = 0; i < 4; ++i)
            changed[kRuns + 4 * which + i] = static_cast<char>(offset >> (8 * i));
        return changed;
    };
    // The first offset points into the header, then past the end; in the last case the second
    // offset comes before the first.
    for (const std::string& bad : {withOffset(0, 0), withOffset(0, 10'000), withOffset(1, kRuns + 8)})
        EXPECT_FALSE(packedSmallerSizes(bad)) << "offsets out of order or outside the file";
    EXPECT_EQ(unpacked(withOffset(1, static_cast<std::uint32_t>(sized.size())), {2, 2}, 2), std::vector<std::byte>())
        << "an empty size reads no pixels";
    for (const std::string& bad : {std::string(), good.substr(0, 12), std::string("\x89PNG\r\n\x1a\n") + good, wide})
        EXPECT_FALSE(packedPictureSize(bad));
    // Only the number of pixels is compared, and 2x3 has as many as 3x2; room for five pixels is
    // refused.
    EXPECT_EQ(unpacked(good, {2, 3}).size(), 24U) << "the same number of pixels reads";
    std::vector<std::byte> tooFew(5 * 4);
    EXPECT_FALSE(unpackPicture(good, tooFew));
}

TEST(PackedPicture, AClaimThatTheDataCannotFillIsRefusedBeforeReading) {
    std::string huge = packPicture({1, 1}, std::vector<std::uint32_t>{kInk});
    for (const std::size_t at : {8, 12}) {
        // Low byte first, 0x00 and 0x20 make 0x2000 = 8192, for the width at 8 and then the height
        // at 12.
        huge[at] = '\0';
        huge[at + 1] = '\x20';
    }
    // The 17 bytes of header and 5 of data, the same 5 that the refusal mentions.
    ASSERT_EQ(huge.size(), 22U);
    // Reading the size looks at the header only; `refusalOf` weighs the claim against the data,
    // before any buffer of that size is needed.
    ASSERT_TRUE(packedPictureSize(huge)) << "the header alone is sensible";
    EXPECT_EQ(refusalOf(huge), "it claims 8192x8192 pixels, more than its 5 bytes can hold");
    EXPECT_EQ(refusalOf(huge, 1), "it holds no size at 1/2");
    EXPECT_EQ(refusalOf(huge.substr(0, 12)), "its header is damaged");
}
