/*
 * Tests text rendering by drawing white lines on blue and measuring the box round pixels of an
 * exact colour. The measured boxes are compared with the sizes that the fonts report, and further
 * tests cover outlines, fallback characters, odd input and the reuse of textures.
 */
#include "tests/backend/Drawing.h"

namespace test {
namespace {

class Fonts : public Drawing {
protected:
    /// The line on blue, the top left of its box at (10, 10).
    Image show(std::string_view line, const eng::Outline& outline = {}, float scale = 1) {
        const eng::TextImage text = fonts->render(line, font, outline, scale);
        return picture({400, 140}, {0, 0, 255}, [&] {
            // The offset leads from the corner of the line's box to that of its texture, which may
            // differ from it.
            renderer->drawQuads(text.texture, eng::kNormalBlend,
                                quad({text.offset + eng::Vec2(10, 10), text.texture->size()}));
        });
    }

    /// The box round the pixels that have exactly this colour.
    static eng::Rect extent(const Image& image, Rgb color) {
        // Starts inside out, so that the first match sets all four sides. Without a match the size
        // comes out negative, such as -400 by -140.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (rgbAt(image, x, y) != color)
                    continue;
                left = std::min(left, x), top = std::min(top, y);
                // The far sides lie one past the last pixel, so a single pixel has a width of 1.
                right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
            }
        }
        return {left, top, right - left, bottom - top};
    }

    std::unique_ptr<eng::Fonts> fonts = eng::makeFonts();
    eng::Font font{"No Such Face", 40};
};

TEST_F(Fonts, DrawsALineInTheMiddleOfTheBoxThatItMeasured) {
    for (const float scale : {0.7F, 1.F, 2.F}) {
        const eng::Rect letters = extent(show("HHHHH", {}, scale), {255, 255, 255});
        const eng::Rect box(10, 10, fonts->width("HHHHH", font) * scale, fonts->lineHeight(font) * scale);
        EXPECT_NEAR(letters.middle().x, box.middle().x, 1.5) << scale;
        EXPECT_NEAR(letters.middle().y, box.middle().y, 1.5) << scale;
        // The letters fill nearly the whole width; the rest is the space beside the first and
        // last.
        EXPECT_NEAR(letters.width / box.width, 0.95, 0.03) << scale;
    }
}

TEST_F(Fonts, PutsTheOutlineEvenlyRoundTheLetters) {
    const Image image = show("HE", {{255, 0, 0}, 4});
    const eng::Rect letters = extent(image, {255, 255, 255});
    // An outline must neither move nor resize the letters themselves.
    EXPECT_EQ(letters, extent(show("HE"), {255, 255, 255}));
    const eng::Rect outline = extent(image, {255, 0, 0});
    for (const float margin : {letters.x - outline.x, letters.y - outline.y, outline.maxX() - letters.maxX(),
                               outline.maxY() - letters.maxY()})
        EXPECT_NEAR(margin, 4, 1);
}

TEST_F(Fonts, TakesMissingCharactersFromTheFallbackFace) {
    // Each of the two Chinese characters is as wide as the font size, so they add 80 at size 40.
    EXPECT_FLOAT_EQ(fonts->width("a宠物b", font), fonts->width("a", font) + 2 * font.size + fonts->width("b", font));
    EXPECT_LT(extent(show("一"), {255, 255, 255}).height, 8) << "one stroke, not the box of a missing glyph";
}

TEST_F(Fonts, SurvivesAnyTextAndSize) {
    // Blank text has nothing to draw and gives no texture.
    EXPECT_EQ(fonts->render("  \t", font, {}, 1).texture.get(), nullptr);
    // One byte that UTF-8 never uses, then a three-byte character that lacks its last byte; they
    // must still take up room.
    EXPECT_GT(fonts->width("ok\xff\xe5\xae", font), fonts->width("ok", font));
    EXPECT_NE(fonts->render("ok\xff\xe5\xae", font, {}, 1).texture.get(), nullptr);
    EXPECT_LE(fonts->render(std::string(5000, 'W'), font, {}, 1).texture->size().width, eng::backend::kMaxImageSide);
    // Scales that are zero, negative, not a number or far too large give no texture either.
    for (const float scale : {0.F, -1.F, NAN, 1e9F})
        EXPECT_EQ(fonts->render("ok", font, {}, scale).texture.get(), nullptr);
}

TEST_F(Fonts, KeepsLinesInUseAndForgetsTheRest) {
    const auto texture = [&](const std::string& line) { return fonts->render(line, font, {}, 10).texture; };
    // Weak references do not keep a texture alive, so they show whether the fonts still hold it.
    const eng::Weak<eng::Texture> used = texture("used");
    const eng::Weak<eng::Texture> forgotten = texture("forgotten");
    for (int number = 1000; number < 1060; ++number) {
        texture(std::to_string(number));
        // Asking again in each round keeps this line in use while 60 others pass through.
        ASSERT_EQ(texture("used").get(), used.get());
    }
    EXPECT_EQ(forgotten.get(), nullptr);
}

} // namespace
} // namespace test
