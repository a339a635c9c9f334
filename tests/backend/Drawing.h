/*
 * Gives the drawing tests a renderer without a window, a temporary folder and helpers for pixels
 * and quads. A picture travels through a PNG file: the renderer writes it, and the test decodes it
 * again. All helpers share that one file, so each reads its result into memory before returning.
 */
#pragma once

#include "engine/backend/Image.h"
#include "engine/backend/Offscreen.h"
#include "engine/storage/Files.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

namespace test {

using eng::backend::Image;
using Rgb = std::array<int, 3>;

inline Rgb rgbAt(const Image& image, int x, int y) {
    const eng::backend::Pixel pixel = image.row(y)[x];
    return {pixel.r, pixel.g, pixel.b};
}

/// Draws with the offscreen renderer, and reads back the PNG that it writes.
class Drawing : public testing::Test {
protected:
    static eng::FileBytes bytes(std::string file) { return std::make_shared<const std::string>(std::move(file)); }

    std::string pngOf(const Image& image) const {
        writePng(image, file);
        return eng::readFile(file).value();
    }

    Image picture(eng::Size size, eng::Color background, const std::function<void()>& draw) const {
        const auto drawAll = [&] {
            renderer->clear(background);
            draw();
        };
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(renderer->drawToPng(size, drawAll, file));
        return eng::backend::decodePng(eng::readFile(file).value()).value();
    }

    // The corners run from the top left by way of the top right, with y growing downwards; by
    // default the whole texture is shown.
    static std::array<eng::Vertex, 4> quad(eng::Rect place, eng::Color color = {}, eng::Rect uv = {0, 0, 1, 1}) {
        return {{{place.origin(), color, uv.origin()},
                 {{place.maxX(), place.y}, color, {uv.maxX(), uv.y}},
                 {{place.maxX(), place.maxY()}, color, {uv.maxX(), uv.maxY()}},
                 {{place.x, place.maxY()}, color, {uv.x, uv.maxY()}}}};
    }

    TempFolder folder;
    // Built from the folder, which must therefore be declared before it.
    std::filesystem::path file = folder.path() / "picture.png";
    std::unique_ptr<eng::Renderer> renderer = eng::makeOffscreenRenderer({64, 64});
};

} // namespace test
