#include "engine/storage/PackedPicture.h"
#include "tests/fuzz/Pieces.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

/// Large enough for every kind of run, small enough to try many inputs a second.
constexpr std::size_t kMostPixels = 1 << 16;

} // namespace

/// Whatever follows the start of a picture file, reading it stays inside the pixels of each size; and pixels that read
/// whole pack back into a file that reads to the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng::packed;
    const std::string file = std::string(kPictureStart) + std::string(fuzz::asText(data, size));
    const std::optional<PictureSize> picture = packedPictureSize(file);
    if (!picture || static_cast<std::size_t>(picture->width) * picture->height > kMostPixels)
        return 0;
    const std::size_t count = static_cast<std::size_t>(picture->width) * picture->height;
    // Each smaller size that the header claims reads inside its own pixels too, whole or not.
    PictureSize smaller = *picture;
    for (int halvings = 1; halvings <= packedSmallerSizes(file).value_or(0); ++halvings) {
        smaller = halvedSize(smaller);
        std::vector<std::byte> pixelsOfSize(static_cast<std::size_t>(smaller.width) * smaller.height * 4);
        static_cast<void>(unpackPicture(file, pixelsOfSize, halvings));
    }
    std::vector<std::byte> pixels(count * 4);
    if (!unpackPicture(file, pixels))
        return 0;
    std::vector<std::uint32_t> words(count);
    std::memcpy(words.data(), pixels.data(), pixels.size());
    std::vector<std::byte> again(pixels.size());
    fuzz::expect(unpackPicture(packPicture(*picture, words), again) && again == pixels);
    return 0;
}
