#include "engine/backend/ImageTexture.h"

#include "engine/backend/Sampler.h"
#include "engine/core/Log.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace eng::backend {
namespace {

/// Each byte of the two, (a + b + 1) / 2: what filtering makes of a point halfway between two pixels.
std::uint32_t averaged(std::uint32_t a, std::uint32_t b) {
    return (a | b) - (((a ^ b) & 0xFEFEFEFEU) >> 1);
}

std::uint32_t word(Pixel pixel) {
    return std::bit_cast<std::uint32_t>(pixel);
}

#ifdef __SSE2__
/// Of eight pixels, the averages of each two side by side, as `averaged` makes them.
__m128i pairsAveraged(const Pixel* eight) {
    const __m128 first = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(eight)));
    const __m128 second = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(eight + 4)));
    return _mm_avg_epu8(_mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
                        _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))));
}
#endif

/// The same as filtering at the middle of each two by two pixels, at the cost of a few operations a pixel.
Image halvedEvenly(const Image& image) {
    Image half = Image::unset({image.width / 2, image.height / 2});
    for (int y = 0; y < half.height; ++y) {
        const Pixel* top = image.row(2 * y);
        const Pixel* bottom = image.row(2 * y + 1);
        Pixel* out = half.row(y);
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= half.width; x += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_avg_epu8(pairsAveraged(top + 2 * x), pairsAveraged(bottom + 2 * x)));
        }
#endif
        for (; x < half.width; ++x) {
            out[x] = std::bit_cast<Pixel>(averaged(averaged(word(top[2 * x]), word(top[2 * x + 1])),
                                                   averaged(word(bottom[2 * x]), word(bottom[2 * x + 1]))));
        }
    }
    return half;
}

Image halved(const Image& image) {
    if (image.width % 2 == 0 && image.height % 2 == 0)
        return halvedEvenly(image);
    Image half = Image::unset({(image.width + 1) / 2, (image.height + 1) / 2});
    const Sampler sampler(image, {0, 0, image.width, image.height});
    const float stepX = static_cast<float>(image.width) / half.width;
    const float stepY = static_cast<float>(image.height) / half.height;
    std::vector<Sampler::Place> columns(half.width);
    for (int x = 0; x < half.width; ++x)
        columns[x] = sampler.across((x + 0.5F) * stepX);
    for (int y = 0; y < half.height; ++y) {
        const Sampler::Place row = sampler.down((y + 0.5F) * stepY);
        Pixel* out = half.row(y);
        for (int x = 0; x < half.width; ++x)
            out[x] = narrow(sampler.at(columns[x], row));
    }
    return half;
}

} // namespace

ImageTexture::ImageTexture(Image image) : Texture({image.width, image.height}) {
    levels_[0].image = std::move(image);
}

ImageTexture::ImageTexture(PixelSize size, FileBytes file, std::string name)
    : Texture({size.width, size.height}), file_(std::move(file)), name_(std::move(name)) {}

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
    const FileBytes file = std::exchange(file_, nullptr);
    if (std::optional<Image> image = file ? decodePicture(*file) : std::nullopt)
        return std::move(*image);
    reportProblem("damaged picture " + name_);
    return Image({1, 1});
}

} // namespace eng::backend
