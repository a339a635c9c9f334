/*
 * Checks the smaller sizes of a picture. Those the game makes must equal, pixel for pixel, what
 * the sampler gives for the same places. Those stored in a pack file must be used as they are, and
 * a damaged one must be made anew from the size above it and reported.
 */
#include "engine/backend/ImageTexture.h"
#include "engine/backend/Sampler.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <cstring>
#include <random>

namespace test {
namespace {

using eng::backend::Image;
using eng::backend::ImageTexture;
using eng::backend::Pixel;
using eng::backend::Sampler;

/// What a halved picture must be: each of its pixels filtered from the four pixels nearest to its middle.
Image sampledHalf(const Image& image) {
    // Rounds up, so 7 by 9 becomes 4 by 5 and a side of 1 stays 1.
    Image half({(image.width + 1) / 2, (image.height + 1) / 2});
    const Sampler sampler(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
    // For a width of 7 the step is 7 / 4 = 1.75, so the middles of the four new pixels fall at
    // 0.875, 2.625, 4.375 and 6.125.
    const float stepX = static_cast<float>(image.width) / half.width;
    const float stepY = static_cast<float>(image.height) / half.height;
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            half.row(y)[x] = eng::backend::narrow(sampler.at((x + 0.5F) * stepX, (y + 0.5F) * stepY));
    return half;
}

TEST(Halving, FiltersEachPixelOfAnOddSizedPictureFromItsNearestFour) {
    // A fixed seed gives the same pictures on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {3, 2}, {5, 1}, {7, 9}, {8, 5}, {33, 17}, {783, 28}}) {
        Image image({width, height});
        for (Pixel& pixel : image.pixels) {
            const auto alpha = static_cast<std::uint8_t>(random() % 256);
            // No channel exceeds alpha, as colours multiplied by their alpha require.
            const auto channel = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
            pixel = {channel(), channel(), channel(), alpha};
        }
        const Image expected = sampledHalf(image);

        ImageTexture texture(image);
        const Image& half = texture.level(1).image;
        ASSERT_EQ(half.width, expected.width);
        ASSERT_EQ(half.height, expected.height);
        for (std::size_t i = 0; i < half.pixels.size(); ++i) {
            const Pixel got = half.pixels[i], wanted = expected.pixels[i];
            // Compared exactly, without tolerance, so any change in rounding on either side fails
            // here.
            ASSERT_TRUE(got.r == wanted.r && got.g == wanted.g && got.b == wanted.b && got.a == wanted.a)
                << width << "x" << height << ", pixel " << i;
        }
    }
}

std::vector<std::uint32_t> wordsOf(const Image& image) {
    std::vector<std::uint32_t> words(image.pixels.size());
    // Copies the bytes as they lie in memory, one word for each pixel.
    std::memcpy(words.data(), image.pixels.data(), words.size() * sizeof(Pixel));
    return words;
}

/// A halving unlike the game's, to tell which made a size.
std::vector<std::uint32_t> solidHalf(eng::packed::PictureSize size, std::span<const std::uint32_t>) {
    const eng::packed::PictureSize half = eng::packed::halvedSize(size);
    // Ignores the picture's own colours, so a size made by filtering the picture looks different.
    return std::vector<std::uint32_t>(static_cast<std::size_t>(half.width) * half.height, 0xFF00FF00);
}

TEST(Halving, APackFileGivesItsOwnSmallerSizesAndOneThatIsDamagedIsMadeAndReported) {
    Image image({9, 6}, {200, 100, 50, 255});
    // One pixel that differs from the rest, so the picture is not all of one colour.
    image.pixels[0] = {};
    // Two smaller sizes are stored: 9 by 6 gives 5 by 3, and that gives 3 by 2.
    const std::string good = eng::packed::packPicture({9, 6}, wordsOf(image), 2, solidHalf);
    // Cutting the last size's runs short leaves the picture and the first smaller size whole.
    const std::string cut = good.substr(0, good.size() - 1);

    for (const bool damaged : {false, true}) {
        ImageTexture texture({9, 6}, std::make_shared<const std::string>(damaged ? cut : good), "cut.png");
        EXPECT_EQ(wordsOf(texture.level(0).image), wordsOf(image));
        EXPECT_EQ(wordsOf(texture.level(1).image), solidHalf({9, 6}, {}));
        const Image& quarter = texture.level(2).image;
        ASSERT_EQ(quarter.width, 3);
        ASSERT_EQ(quarter.height, 2);
        if (damaged) {
            // The replacement is filtered from the intact first size, not from the full picture.
            EXPECT_EQ(wordsOf(quarter), wordsOf(sampledHalf(texture.level(1).image)));
            // Level 2 has been halved twice, so the report calls it 1/4.
            EXPECT_THAT(eng::takeProblems(), testing::ElementsAre(testing::HasSubstr("cut.png at 1/4")));
        } else {
            EXPECT_EQ(wordsOf(quarter), solidHalf({5, 3}, {}));
            EXPECT_THAT(eng::takeProblems(), testing::ElementsAre());
        }
        // The file holds no third halving, so the game makes it.
        EXPECT_EQ(wordsOf(texture.level(3).image), wordsOf(sampledHalf(quarter)));
    }
}

} // namespace
} // namespace test
