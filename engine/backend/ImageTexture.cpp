#include "engine/backend/ImageTexture.h"

#include "engine/backend/Halving.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace eng::backend {

ImageTexture::ImageTexture(Image image) : Texture({image.width, image.height}) {
    levels_[0].image = std::move(image);
}

ImageTexture::ImageTexture(PixelSize size, FileBytes file, std::string name)
    : Texture({size.width, size.height}), file_(std::move(file)), name_(std::move(name)) {}

Level& ImageTexture::level(int halvings) {
    Level& wanted = levels_.at(halvings);
    if (!wanted.image.pixels.empty())
        return wanted;
    if (halvings == 0) {
        wanted.image = decode();
        return wanted;
    }
    // Sizes are made from the whole picture down, as a picture drawn small now is mostly drawn larger soon after: a
    // popup grows in, a pet's card shows it whole.
    const Image& larger = level(halvings - 1).image;
    std::optional<Image> made = halvings <= smallerSizes_ ? decodeSmaller(*file_, halvings) : std::nullopt;
    if (halvings <= smallerSizes_ && !made)
        reportProblem(fmt::format("damaged picture {} at 1/{} of its size", name_, 1 << halvings));
    wanted.image = made ? std::move(*made) : halved(larger);
    if (halvings >= smallerSizes_)
        file_.reset();
    return wanted;
}

std::size_t ImageTexture::decodedBytes() const {
    std::size_t bytes = 0;
    for (const Level& made : levels_)
        bytes += made.image.pixels.size() * sizeof(Pixel);
    return bytes;
}

Image ImageTexture::decode() {
    std::optional<Image> image = file_ ? decodePicture(*file_) : std::nullopt;
    smallerSizes_ = image ? smallerSizesIn(*file_) : 0;
    // The smaller sizes are read from the file as they are needed, and made from this one where it has none.
    if (smallerSizes_ == 0)
        file_.reset();
    if (image)
        return std::move(*image);
    reportProblem("damaged picture " + name_);
    return Image({1, 1});
}

} // namespace eng::backend
