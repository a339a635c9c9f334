#include "engine/backend/Window.h"
#include "tests/backend/Drawing.h"

#include <SDL.h>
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

    /// What the window shows of a picture of one colour drawn over all of it.
    Rgb shown(eng::backend::PixelSize size, Pixel colour) {
        const eng::Ref<eng::Texture> texture =
            window->renderer().loadTexture(bytes(pngOf(Image(size, colour))), "a.png");
        window->renderer().clear(eng::kBlack);
        window->renderer().drawQuads(texture, eng::kNormalBlend, quad({0, 0, kSide, kSide}));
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
        EXPECT_EQ(shown(size, colour), expected) << size.width;

    // The renderer was made anew: what it kept is gone with the old one.
    window->renderer().restore();
    EXPECT_EQ(shown({8, 8}, {255, 0, 0, 255}), (Rgb{255, 0, 0}));
}

} // namespace
} // namespace test
