#include "engine/backend/ImageTexture.h"
#include "engine/backend/Sampler.h"

#include <gtest/gtest.h>

#include <random>

namespace test {
namespace {

using eng::backend::Image;
using eng::backend::ImageTexture;
using eng::backend::Pixel;
using eng::backend::Sampler;

/// What a halved picture must be: each of its pixels filtered from the four pixels nearest to its middle.
Image sampledHalf(const Image& image) {
    Image half({(image.width + 1) / 2, (image.height + 1) / 2});
    const Sampler sampler(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
    const float stepX = static_cast<float>(image.width) / half.width;
    const float stepY = static_cast<float>(image.height) / half.height;
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            half.row(y)[x] = eng::backend::narrow(sampler.at((x + 0.5F) * stepX, (y + 0.5F) * stepY));
    return half;
}

TEST(Halving, FiltersEachPixelOfAnOddSizedPictureFromItsNearestFour) {
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 6}, {3, 2}, {5, 1}, {7, 9}, {8, 5}, {33, 17}, {783, 28}}) {
        Image image({width, height});
        for (Pixel& pixel : image.pixels) {
            const auto alpha = static_cast<std::uint8_t>(random() % 256);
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
            ASSERT_TRUE(got.r == wanted.r && got.g == wanted.g && got.b == wanted.b && got.a == wanted.a)
                << width << "x" << height << ", pixel " << i;
        }
    }
}

} // namespace
} // namespace test
