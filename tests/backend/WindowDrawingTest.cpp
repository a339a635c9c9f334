#include "engine/backend/Window.h"
#include "engine/storage/PackedPicture.h"
#include "tests/backend/Drawing.h"

#include <SDL.h>
#include <bit>
#include <gmock/gmock.h>

namespace test {
namespace {

using eng::backend::Pixel;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAKS_CHECKED
#endif
#endif

/// A window that nobody sees, drawn through the renderer that the game's own window draws with.
class WindowDrawing : public Drawing {
protected:
    void SetUp() override {
#ifdef LEAKS_CHECKED
        GTEST_SKIP() << "the graphics library leaves memory to the end of the process, which the leak check reports";
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window = std::make_unique<eng::Window>("test", [](eng::Size) { return eng::Size(kSide, kSide); });
    }

    /// A picture of the pack's own kind, of one colour.
    static eng::FileBytes packed(eng::backend::PixelSize size, Pixel colour) {
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height,
                                                std::bit_cast<std::uint32_t>(colour));
        return bytes(eng::packed::packPicture({size.width, size.height}, pixels));
    }

    eng::Ref<eng::Texture> load(eng::FileBytes file) {
        return window->renderer().loadTexture(std::move(file), "a");
    }

    void draw(eng::Texture* texture) {
        window->renderer().clear(eng::kBlack);
        window->renderer().drawQuads(texture, eng::kNormalBlend, quad({0, 0, kSide, kSide}));
    }

    /// What the window shows of a picture drawn over all of it.
    Rgb shown(eng::Texture* texture) {
        draw(texture);
        window->renderer().finish();
        // Read before the frame is shown: after that, what its buffer holds is not defined.
        std::array<std::uint8_t, 4> pixel{};
        const SDL_Rect middle{kSide / 2, kSide / 2, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(SDL_GetWindowFromID(1)), &middle, SDL_PIXELFORMAT_RGBA32, pixel.data(),
                             sizeof pixel);
        window->present();
        return {pixel[0], pixel[1], pixel[2]};
    }

    static constexpr int kSide = 32;
    std::unique_ptr<eng::Window> window;
};

TEST_F(WindowDrawing, ShowsEachPictureWhereOneOfTheSameSizeWasDroppedBefore) {
    struct Case {
        eng::backend::PixelSize size;
        Pixel colour;
        Rgb shown;
    };
    for (const auto& [size, colour, expected] :
         {Case{{8, 8}, {255, 0, 0, 255}, {255, 0, 0}}, Case{{8, 8}, {0, 0, 255, 255}, {0, 0, 255}},
          Case{{4, 4}, {0, 255, 0, 255}, {0, 255, 0}}, Case{{8, 8}, {255, 255, 255, 255}, {255, 255, 255}},
          Case{{4, 4}, {0, 0, 255, 255}, {0, 0, 255}}})
        EXPECT_EQ(shown(load(packed(size, colour))), expected) << size.width;
    EXPECT_EQ(shown(load(bytes(pngOf(Image({8, 8}, {0, 255, 0, 255}))))), (Rgb{0, 255, 0}));
}

TEST_F(WindowDrawing, DrawsAPictureWhoseCopyInMemoryItLetGoOfAgainWhereverItIsAsked) {
    const eng::Ref<eng::Texture> red = load(packed({8, 8}, {255, 0, 0, 255}));
    EXPECT_EQ(shown(red), (Rgb{255, 0, 0}));

    // The renderer was made anew, and what it held is gone with the old one.
    window->renderer().restore();
    EXPECT_EQ(shown(red), (Rgb{255, 0, 0}));

    const auto drawRed = [&] { draw(red); };
    EXPECT_TRUE(window->renderer().drawToPng({8, 8}, drawRed, file));
    EXPECT_EQ(rgbAt(eng::backend::decodePng(eng::readFile(file).value()).value(), 4, 4), (Rgb{255, 0, 0}));
    EXPECT_EQ(shown(load(packed({8, 8}, {0, 0, 255, 255}))), (Rgb{0, 0, 255}));
}

} // namespace
} // namespace test
