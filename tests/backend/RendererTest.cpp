/*
 * Draws quads with the renderer and checks either the pixels that come out or how the quads were
 * gathered into draws. The pixel tests hand a drawing lambda to picture, with a size and a
 * background, and read the image it returns. The gathering test puts a QuadRenderer on a
 * CountingTarget instead, which notes the number of quads in each draw and paints nothing.
 */
#include "engine/backend/QuadRenderer.h"
#include "tests/backend/Drawing.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using eng::kBlack;
using eng::kNormalBlend;
using eng::kWhite;
using eng::backend::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

class Renderer : public Drawing {
protected:
    // Goes through an encoded PNG, so the pixels take the same way in as a picture file. The
    // result is one pixel high.
    eng::Ref<eng::Texture> strip(std::vector<Pixel> pixels) {
        Image image({static_cast<int>(pixels.size()), 1});
        image.pixels.assign(pixels.begin(), pixels.end());
        return renderer->loadTexture(bytes(pngOf(image)), "strip.png");
    }
};

TEST_F(Renderer, TakesOnlyWholePngs) {
    const std::string png = pngOf(Image({5, 3}));
    EXPECT_EQ(renderer->loadTexture(bytes(png), "a.png")->size(), eng::Size(5, 3));

    std::string huge = png;
    // The width of a PNG starts at byte 16, after 8 bytes of signature and 8 of chunk length and
    // type. The 5 becomes 0x7f000005, more than two billion pixels.
    huge[16] = '\x7f';
    for (const std::string& bad : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2), huge})
        EXPECT_EQ(renderer->loadTexture(bytes(bad), "a.png").get(), nullptr);
}

TEST_F(Renderer, FiltersWithoutDarkFringes) {
    // The two pixels are stretched to 8 each, with their centres at x = 4 and x = 12, so the fade
    // runs from pixel 4 to pixel 12. The transparent pixel is black underneath: if its colour were
    // mixed in without regard to alpha, the fade over white would turn grey.
    const auto texture = strip({kOpaqueWhite, Pixel{}});
    const auto draw = [&] { renderer->drawQuads(texture, kNormalBlend, quad({0, 0, 16, 1})); };
    const Image onBlack = picture({16, 1}, kBlack, draw);
    const Image onWhite = picture({16, 1}, kWhite, draw);

    for (int x = 4; x <= 12; ++x) {
        EXPECT_LT(rgbAt(onBlack, x, 0)[0], rgbAt(onBlack, x - 1, 0)[0]) << x;
        EXPECT_EQ(rgbAt(onWhite, x, 0), (Rgb{255, 255, 255})) << x;
    }
}

TEST_F(Renderer, AveragesThePixelsOfAPictureDrawnSmall) {
    Image lines({32, 32});
    // As 32 is a multiple of 4, the white pixels form columns at x = 0, 4, 8 and so on. Drawn at a
    // quarter of the size, one pixel covers four columns and comes to 255 / 4, about 64. Sampling
    // just the two columns nearest its centre would miss the white one.
    for (std::size_t i = 0; i < lines.pixels.size(); i += 4)
        lines.pixels[i] = kOpaqueWhite;
    const auto texture = renderer->loadTexture(bytes(pngOf(lines)), "lines.png");
    const Image image = picture({8, 8}, kBlack, [&] {
        renderer->drawQuads(texture, kNormalBlend, quad({0, 0, 8, 8}));
    });
    EXPECT_NEAR(rgbAt(image, 3, 3)[0], 64, 2);
}

TEST_F(Renderer, KeepsAFramesNeighboursOut) {
    const auto texture = strip({kBlue, kRed, kBlue});
    const Image image = picture({9, 1}, kBlack, [&] {
        // The frame is the middle pixel alone. Plain linear filtering would mix blue into the
        // outer pixels of the quad.
        renderer->drawQuads(texture, kNormalBlend, quad({0, 0, 9, 1}, kWhite, {1 / 3.F, 0, 1 / 3.F, 1}));
    });
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(rgbAt(image, x, 0), (Rgb{255, 0, 0})) << x;
}

TEST_F(Renderer, CoversEachPixelOnceWhereQuadsMeet) {
    for (const float angle : {0.F, 0.3F, eng::radians(45)}) {
        const Image image = picture({20, 20}, kBlack, [&] {
            for (const eng::Vec2 corner : {eng::Vec2(-40, -40), {0, -40}, {-40, 0}, {0, 0}}) {
                auto corners = quad({corner, {40, 40}}, kWhite.withAlpha(100));
                // The quads share one corner, which ends up at 10.5, 10.5, the centre of a pixel.
                // At angle 0 their common edges therefore run exactly through pixel centres, where
                // it is hardest to tell which quad owns the pixel.
                for (eng::Vertex& vertex : corners)
                    vertex.position = vertex.position.rotated(angle) + eng::Vec2(10.5F, 10.5F);
                renderer->drawQuads(nullptr, kNormalBlend, corners);
            }
        });
        // A pixel covered twice would come to 100 + 100 * 155 / 255, about 161, and one left out
        // would stay 0.
        EXPECT_THAT(image.pixels, testing::Each(testing::Field(&Pixel::r, 100))) << angle;
    }
}

TEST_F(Renderer, BlendsAndLeavesWhatLiesUnderTransparentPixels) {
    using enum eng::Blend::Factor;
    // The source is red at alpha 128, which weighs in as 128, 0, 0, over a grey of 100. Normal
    // blending gives 128 + 100 * 127 / 255 = 178 for red and 50 for the rest; the third case gives
    // 128 * 155 / 255 + 100 = 178.
    const std::pair<eng::Blend, Rgb> cases[] = {
        {kNormalBlend, {178, 50, 50}},
        {eng::kAdditiveBlend, {228, 100, 100}},
        {{OneMinusDestinationColor, One}, {178, 100, 100}},
        {{Zero, OneMinusSourceAlpha}, {50, 50, 50}},
    };
    const auto texture = strip({kRed, Pixel{}});
    for (const auto& each : cases) {
        const Image image = picture({2, 1}, {100, 100, 100}, [&] {
            renderer->drawQuads(texture, each.first, quad({0, 0, 2, 1}, kWhite.withAlpha(128)));
        });
        EXPECT_EQ(rgbAt(image, 0, 0), each.second);
        EXPECT_EQ(rgbAt(image, 1, 0), (Rgb{100, 100, 100}));
    }
}

TEST_F(Renderer, StaysInsideTheClipWhateverTheCoordinates) {
    const auto texture = strip({kRed, kRed});
    const Image image = picture({4, 4}, kBlack, [&] {
        // Reaches from x = -5 to 2 and from y = 1 to 101, which leaves the two left columns below
        // the top row.
        renderer->setClip(eng::Rect(-5, 1, 7, 100));
        renderer->drawQuads(texture, kNormalBlend, quad({-1e9, -1e9, 2e9, 2e9}, kWhite, {-3, -3, 9, 9}));
        for (const float odd : {NAN, INFINITY, 1e38F, 0.F})
            renderer->drawQuads(texture, kNormalBlend, quad({0, 0, odd, odd}));
        // Lies wholly to the right of the picture. An empty overlap must not be taken for having
        // no clip, or the white quad would show.
        renderer->setClip(eng::Rect(9, 0, 4, 4));
        renderer->drawQuads(nullptr, kNormalBlend, quad({0, 0, 4, 4}));
    });
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(rgbAt(image, x, y), (Rgb{x < 2 && y >= 1 ? 255 : 0, 0, 0})) << x << ", " << y;
    }
}

TEST_F(Renderer, DrawsAPictureAgainOverWhatItOverlapsSinceItWasLastDrawn) {
    const auto red = strip({kRed});
    const auto blue = strip({kBlue});
    const Image image = picture({10, 1}, kBlack, [&] {
        renderer->drawQuads(red, kNormalBlend, quad({0, 0, 4, 1}));
        renderer->drawQuads(blue, kNormalBlend, quad({3, 0, 4, 1}));
        // Overlaps the blue quad at x = 6. Drawn together with the first red one, it would end up
        // beneath the blue.
        renderer->drawQuads(red, kNormalBlend, quad({6, 0, 4, 1}));
    });
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(rgbAt(image, x, 0), (x < 3 || x >= 6 ? Rgb{255, 0, 0} : Rgb{0, 0, 255})) << x;
}

/// Counts what reaches it.
class CountingTarget : public eng::backend::Target {
public:
    [[nodiscard]] eng::backend::PixelSize size() const override { return {100, 100}; }
    void clear(eng::Color /*color*/) override {}
    void setClip(std::optional<eng::backend::PixelBox> /*clip*/) override {}
    void draw(eng::backend::Level* /*level*/, eng::backend::Mixing /*mixing*/,
              std::span<const eng::Vertex> quads) override {
        draws.push_back(quads.size() / 4);
    }

    std::vector<std::size_t> draws;
};

TEST_F(Renderer, DrawsAPictureOnceForAllItsQuadsThatNothingBetweenThemOverlaps) {
    const auto red = strip({kRed});
    const auto blue = strip({kBlue});
    struct Case {
        const char* what;
        std::function<void(eng::Renderer&)> draw;
        std::vector<std::size_t> draws;
    };
    const auto at = [](float x) { return quad({x, 0, 4, 4}); };
    const Case cases[] = {
        {"apart",
         [&](eng::Renderer& to) {
             to.drawQuads(red, kNormalBlend, at(0));
             to.drawQuads(blue, kNormalBlend, at(10));
             to.drawQuads(red, kNormalBlend, at(20));
             to.drawQuads(blue, kNormalBlend, at(30));
         },
         {2, 2}},
        {"overlapping",
         [&](eng::Renderer& to) {
             to.drawQuads(red, kNormalBlend, at(0));
             to.drawQuads(blue, kNormalBlend, at(2));
             to.drawQuads(red, kNormalBlend, at(4));
         },
         {1, 1, 1}},
        {"stacked in cells",
         [&](eng::Renderer& to) {
             // A blue quad lies over a white one in both cells, so the blue draw has to follow
             // both whites. The whites stay apart because strip loads a new texture at each call.
             for (const float x : {0.F, 10.F}) {
                 to.drawQuads(red, kNormalBlend, at(x));
                 to.drawQuads(strip({kOpaqueWhite}), kNormalBlend, at(x));
                 to.drawQuads(blue, kNormalBlend, at(x));
             }
         },
         {2, 1, 1, 2}},
        {"blended otherwise",
         [&](eng::Renderer& to) {
             to.drawQuads(red, kNormalBlend, at(0));
             to.drawQuads(red, eng::kAdditiveBlend, at(10));
             to.drawQuads(red, kNormalBlend, at(20));
         },
         {2, 1}},
        {"clipped between",
         [&](eng::Renderer& to) {
             to.drawQuads(red, kNormalBlend, at(0));
             // A change of clip parts two quads that would otherwise share a draw.
             to.setClip(eng::Rect(0, 0, 50, 50));
             to.drawQuads(red, kNormalBlend, at(10));
         },
         {1, 1}},
    };
    for (const Case& each : cases) {
        const auto target = std::make_shared<CountingTarget>();
        eng::backend::QuadRenderer counted(target);
        each.draw(counted);
        // Quads are held back until finish, since a later one may still join an earlier draw.
        EXPECT_THAT(target->draws, testing::ElementsAre()) << each.what;
        counted.finish();
        EXPECT_EQ(target->draws, each.draws) << each.what;
    }
}

} // namespace
} // namespace test
