#include "engine/backend/ImageTexture.h"

#include "engine/backend/Halving.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace eng::backend {
namespace {

/// What is known of why a picture could not be read.
std::string faultOf(std::string_view file, int halvings) {
    if (!packed::isPackedPicture(file))
        return {};
    const std::string refusal = packed::refusalOf(file, halvings);
    return refusal.empty() ? ": its pixels are damaged" : ": " + refusal;
}

} // namespace

ImageTexture::ImageTexture(Image image) : Texture({image.width, image.height}) {
    levels_[0].image = std::move(image);
}

ImageTexture::ImageTexture(PixelSize size, FileBytes file, std::string name)
    : Texture({size.width, size.height}), file_(std::move(file)), name_(std::move(name)) {}

bool ImageTexture::ready(int halvings, bool withPixels) const {
    const Level& wanted = levels_.at(halvings);
    return !wanted.image.pixels.empty() || (wanted.made() && !withPixels);
}

Level& ImageTexture::level(int halvings, bool withPixels) {
    Level& wanted = levels_.at(halvings);
    if (ready(halvings, withPixels))
        return wanted;
    // Sizes are made from the whole picture down, as a picture drawn small now is mostly drawn larger soon after: a
    // popup grows in, a pet's card shows it whole.
    if (halvings > 0 && !levels_.at(halvings - 1).made())
        level(halvings - 1, false);
    make(halvings);
    return wanted;
}

void ImageTexture::make(int halvings) {
    std::optional<Image> read;
    if (halvings == 0) {
        read = file_ ? decodePicture(*file_) : std::nullopt;
        smallerSizes_ = read ? smallerSizesIn(*file_) : 0;
        if (!read)
            reportProblem("damaged picture " + name_ + faultOf(*file_, 0));
    } else if (halvings <= smallerSizes_) {
        read = decodeSmaller(*file_, halvings);
        if (!read)
            reportProblem(fmt::format("damaged picture {} at 1/{} of its size{}", name_, 1 << halvings,
                                      faultOf(*file_, halvings)));
    }
    Level& made = levels_.at(halvings);
    // The pack's own files are kept, to read again the pixels that a target let go of.
    made.rereadable = read && packed::isPackedPicture(*file_);
    if (read)
        made.image = std::move(*read);
    else
        made.image = halvings == 0 ? Image({1, 1}) : halved(level(halvings - 1).image);
    // The smaller sizes are read from the file as they are needed, and made from the larger ones where it has none.
    if (halvings >= smallerSizes_ && std::ranges::none_of(levels_, &Level::rereadable))
        file_.reset();
}

std::size_t ImageTexture::decodedBytes() const {
    std::size_t bytes = 0;
    for (const Level& made : levels_) {
        if (made.made())
            bytes += static_cast<std::size_t>(made.image.width) * made.image.height * sizeof(Pixel);
    }
    return bytes;
}

} // namespace eng::backend
