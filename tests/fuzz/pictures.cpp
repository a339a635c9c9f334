#include "engine/storage/PackedPicture.h"
#include "tests/fuzz/Pieces.h"

#include <cstring>
#include <string>
#include <vector>

/// Whatever follows the start of a picture file, whatever size it claims, reading it stays inside the pixels of each
/// size, and nothing is allocated for a size unless the file's data could fill it; pixels that read whole pack back
/// into a file that reads to the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace eng::packed;
    const std::string file = std::string(kPictureStart) + std::string(fuzz::asText(data, size));
    const std::optional<PictureSize> picture = packedPictureSize(file);
    if (!picture)
        return 0;
    // An LZ4 block makes at most 255 bytes of each of its own.
    constexpr std::size_t kMostGrowth = 255;
    const auto pixelsOf = [&file](PictureSize of, int halvings) {
        if (!refusalOf(file, halvings).empty())
            return std::vector<std::byte>();
        const std::size_t bytes = static_cast<std::size_t>(of.width) * of.height * 4;
        fuzz::expect(bytes <= file.size() * kMostGrowth);
        std::vector<std::byte> pixels(bytes);
        return unpackPicture(file, pixels, halvings) ? pixels : std::vector<std::byte>();
    };
    // Each smaller size that the header claims reads inside its own pixels too, whole or not.
    PictureSize smaller = *picture;
    for (int halvings = 1; halvings <= packedSmallerSizes(file).value_or(0); ++halvings) {
        smaller = halvedSize(smaller);
        static_cast<void>(pixelsOf(smaller, halvings));
    }
    const std::vector<std::byte> pixels = pixelsOf(*picture, 0);
    if (pixels.empty())
        return 0;
    std::vector<std::uint32_t> words(pixels.size() / 4);
    std::memcpy(words.data(), pixels.data(), pixels.size());
    std::vector<std::byte> again(pixels.size());
    fuzz::expect(unpackPicture(packPicture(*picture, words), again) && again == pixels);
    return 0;
}
