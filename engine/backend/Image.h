#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace eng::backend {

/// A colour that is already multiplied by its alpha, so that filtering leaves no dark fringe round a shape.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelSize {
    int width = 0, height = 0;
};

/// Rows of pixels from the top.
struct Image {
    Image() = default;
    explicit Image(PixelSize size, Pixel fill = {})
        : width(size.width), height(size.height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    [[nodiscard]] Pixel* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    [[nodiscard]] const Pixel* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

/// The largest width or height of a picture.
constexpr int kMaxImageSide = 8192;

/// The size that a PNG's header states, or nothing when the bytes are no whole PNG of a sensible size.
std::optional<PixelSize> pngSize(std::string_view bytes);
std::optional<Image> decodePng(std::string_view bytes);
bool writePng(Image image, const std::filesystem::path& file);

} // namespace eng::backend
