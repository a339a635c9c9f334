#include "engine/backend/Halving.h"

#include "engine/backend/Sampler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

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

#ifdef __SSE2__
/// Each channel as `Sampler::between` blends it, eight at a time.
__m128i between(__m128i from, __m128i to, __m128i steps) {
    const __m128i sum = _mm_add_epi16(_mm_slli_epi16(from, 8), _mm_mullo_epi16(_mm_sub_epi16(to, from), steps));
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}
#endif

/// Where each pixel of a half's row falls in the row that it is filtered from: the pixel at or before it, and how far
/// on towards the next.
struct Columns {
    std::vector<int> pixels;
    /// Each step four times over, once for each channel.
    std::vector<std::uint16_t> steps;
};

Columns columnsOf(const Sampler& sampler, int count, float stride) {
    Columns columns;
    for (int x = 0; x < count; ++x) {
        const Sampler::Place place = sampler.across((x + 0.5F) * stride);
        columns.pixels.push_back(place.pixel);
        columns.steps.insert(columns.steps.end(), 4, place.step);
    }
    return columns;
}

void filterAcross(const Pixel* in, int width, const Columns& columns, Pixel* out) {
    const int count = static_cast<int>(columns.pixels.size());
    const int* pixels = columns.pixels.data();
    const std::uint16_t* steps = columns.steps.data();
    int x = 0;
#ifdef __SSE2__
    // Each place reads its pixel and the next at once; a place on the last pixel is left to the loop below.
    const __m128i zero = _mm_setzero_si128();
    for (; x + 2 <= count && pixels[x + 1] + 1 < width; x += 2) {
        const __m128i first = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + pixels[x]));
        const __m128i second = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + pixels[x + 1]));
        const __m128i both = _mm_shuffle_epi32(_mm_unpacklo_epi64(first, second), _MM_SHUFFLE(3, 1, 2, 0));
        const __m128i blended =
            between(_mm_unpacklo_epi8(both, zero), _mm_unpackhi_epi8(both, zero),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(steps + 4 * static_cast<std::size_t>(x))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(blended, blended));
    }
#endif
    for (; x < count; ++x) {
        // A place on a pixel reads no further, and the last pixel is never read beyond.
        const std::uint16_t step = steps[4 * static_cast<std::size_t>(x)];
        const Pixel* from = in + pixels[x];
        out[x] = narrow(Sampler::between(widen(from[0]), widen(from[step == 0 ? 0 : 1]), step));
    }
}

void blendDown(const Pixel* upper, const Pixel* lower, std::uint16_t step, Pixel* out, int count) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i steps = _mm_set1_epi16(static_cast<short>(step));
    for (; x + 4 <= count; x += 4) {
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        const __m128i left = between(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), steps);
        const __m128i right = between(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), steps);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(left, right));
    }
#endif
    for (; x < count; ++x)
        out[x] = narrow(Sampler::between(widen(upper[x]), widen(lower[x]), step));
}

/// Each pixel of the half between the four pixels nearest to its middle, as filtering makes it. Each row that the half
/// reads is filtered across once, and the half's rows are blended from two such rows: the same pixels as sampling each
/// one on its own, at a fraction of the cost.
Image halvedUnevenly(const Image& image) {
    Image half = Image::unset({(image.width + 1) / 2, (image.height + 1) / 2});
    const Sampler sampler(image, {0, 0, image.width, image.height});
    const Columns columns = columnsOf(sampler, half.width, static_cast<float>(image.width) / half.width);
    const float stride = static_cast<float>(image.height) / half.height;

    // The two rows filtered last, each kept where its parity puts it.
    std::array<int, 2> kept{-1, -1};
    std::vector<Pixel> filtered(2 * static_cast<std::size_t>(half.width));
    const auto across = [&](int y) {
        Pixel* row = filtered.data() + static_cast<std::size_t>(y % 2) * half.width;
        if (kept[y % 2] != y) {
            kept[y % 2] = y;
            filterAcross(image.row(y), image.width, columns, row);
        }
        return row;
    };
    for (int y = 0; y < half.height; ++y) {
        const Sampler::Place row = sampler.down((y + 0.5F) * stride);
        const Pixel* upper = across(row.pixel);
        if (row.step == 0)
            std::copy_n(upper, half.width, half.row(y));
        else
            blendDown(upper, across(row.pixel + 1), row.step, half.row(y), half.width);
    }
    return half;
}

} // namespace

Image halved(const Image& image) {
    if (image.width % 2 == 0 && image.height % 2 == 0)
        return halvedEvenly(image);
    return halvedUnevenly(image);
}

} // namespace eng::backend
