#include "engine/backend/ImageTexture.h"

#include "engine/backend/Sampler.h"
#include "engine/core/Log.h"

namespace eng::backend {
namespace {

Image halved(const Image& image) {
    Image half({(image.width + 1) / 2, (image.height + 1) / 2});
    const Sampler sampler(image, {0, 0, image.width, image.height});
    const float stepX = static_cast<float>(image.width) / half.width;
    const float stepY = static_cast<float>(image.height) / half.height;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x)
            half.row(y)[x] = narrow(sampler.at((x + 0.5F) * stepX, (y + 0.5F) * stepY));
    }
    return half;
}

} // namespace

ImageTexture::ImageTexture(Image image) : Texture({image.width, image.height}) {
    levels_[0].image = std::move(image);
}

ImageTexture::ImageTexture(PixelSize size, std::string png, std::string name)
    : Texture({size.width, size.height}), png_(std::move(png)), name_(std::move(name)) {}

Level& ImageTexture::level(int halvings) {
    Level& wanted = levels_.at(halvings);
    if (wanted.image.pixels.empty())
        wanted.image = halvings == 0 ? decode() : halved(level(halvings - 1).image);
    return wanted;
}

std::size_t ImageTexture::decodedBytes() const {
    std::size_t bytes = 0;
    for (const Level& made : levels_)
        bytes += made.image.pixels.size() * sizeof(Pixel);
    return bytes;
}

Image ImageTexture::decode() {
    if (std::optional<Image> image = decodePng(std::exchange(png_, {})))
        return std::move(*image);
    reportProblem("damaged picture " + name_);
    return Image({1, 1});
}

} // namespace eng::backend
