/*
 * Fills plain or textured quads into an image in memory. draw() splits each quad into two
 * triangles and chooses a function that gives the source colour at a pixel. fillTinted() wraps
 * that function with the corner colours, fill() walks the rows that the triangle covers, and
 * mixInto() blends each result into the image. Colours are premultiplied by alpha throughout. The
 * clip set last stays in force for later draws, but clear() ignores it.
 */
#include "engine/backend/MemoryTarget.h"

#include "engine/backend/Sampler.h"

namespace eng::backend {
namespace {

constexpr Channels kFull{255, 255, 255, 255};

using Triangle = std::array<Vertex, 3>;

/// A quantity that changes evenly over a triangle.
template <class Value>
class Slope {
public:
    // Solves for the change per pixel from the two edges that leave corner 0. With corners (0, 0),
    // (4, 0) and (0, 2) and values 0, 8 and 0, area is 8, across_ is 8 * 2 / 8 = 2 and down_ is 0,
    // so at(1, 0) gives 2 * 1.5 = 3.
    Slope(const Triangle& triangle, auto valueAt) : origin_(triangle[0].position), start_(valueAt(triangle[0])) {
        const Vec2 b = triangle[1].position - origin_;
        const Vec2 c = triangle[2].position - origin_;
        const Value towardsB = valueAt(triangle[1]) - start_;
        const Value towardsC = valueAt(triangle[2]) - start_;
        const float area = b.x * c.y - c.x * b.y;
        across_ = (towardsB * c.y - towardsC * b.y) / area;
        down_ = (towardsC * b.x - towardsB * c.x) / area;
    }

    /// The value in the middle of a pixel.
    [[nodiscard]] Value at(int x, int y) const {
        return start_ + across_ * (x + 0.5F - origin_.x) + down_ * (y + 0.5F - origin_.y);
    }

private:
    Vec2 origin_;
    Value start_, across_, down_;
};

/// The first pixel whose middle is not before `place`. As every edge goes through this, quads that share an edge
/// neither overlap nor leave a seam.
int firstPixel(float place, int least, int most) {
    // A place of 2.5 gives pixel 2, whose middle lies exactly there, and 2.6 gives 3. The bounds
    // are applied before the cast, as converting a float beyond the range of int is undefined.
    return static_cast<int>(std::min<float>(most, std::max<float>(least, std::ceil(place - 0.5F))));
}

// The edge must not be level, or this divides by zero. fill() keeps to that: it asks only for rows
// whose middle is at or below the upper end and above the lower one.
float crossing(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

void mixInto(Pixel& target, Channels source, Mixing mixing) {
    const std::uint16_t alpha = source[3];
    if (alpha == 0)
        return;
    if (alpha == 255 && mixing.covers && mixing.source == Mixing::Source::Whole) {
        target = narrow(source);
        return;
    }
    const Channels under = widen(target);
    if (mixing.source != Mixing::Source::Whole) {
        source = mixing.source == Mixing::Source::Nothing ? Channels{} : modulate(source, kFull - under);
        // The alpha is put back so that the target's own alpha still gains it, even where the
        // source adds no colour.
        source[3] = alpha;
    }
    // Without covering, a sum can pass 255: 200 + 100 is held at 255 before it is narrowed.
    const Channels sum = source + (mixing.covers ? modulate(under, kFull - alpha) : under);
    target = narrow(sum > kFull ? kFull : sum);
}

/// Mixes what `shade(x, y)` gives into each pixel of the triangle.
void fill(Image& image, const PixelBox& clip, const Triangle& triangle, Mixing mixing, auto shade) {
    std::array corners{triangle[0].position, triangle[1].position, triangle[2].position};
    std::sort(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const auto [top, middle, bottom] = corners;
    const int endY = firstPixel(bottom.y, clip.top, clip.bottom);
    for (int y = firstPixel(top.y, clip.top, clip.bottom); y < endY; ++y) {
        const float centre = y + 0.5F;
        const float one = crossing(top, bottom, centre);
        // One end of the row lies on the long edge from top to bottom, the other on whichever
        // short edge the row meets. The bend may point left or right, so min and max order the two
        // ends, and the corners may run either way round.
        const float other = centre < middle.y ? crossing(top, middle, centre) : crossing(middle, bottom, centre);
        const int endX = firstPixel(std::max(one, other), clip.left, clip.right);
        Pixel* row = image.row(y);
        for (int x = firstPixel(std::min(one, other), clip.left, clip.right); x < endX; ++x)
            mixInto(row[x], shade(x, y), mixing);
    }
}

/// The same, with the colours of the corners laid over what `shade` gives.
void fillTinted(Image& image, const PixelBox& clip, const Triangle& triangle, Mixing mixing, auto shade) {
    const Color color = triangle[0].color;
    if (color != triangle[1].color || color != triangle[2].color) {
        using Floats = float __attribute__((vector_size(16)));
        const Slope<Floats> tint(triangle, [](const Vertex& vertex) {
            // Premultiplied before the slope is taken, so that a fully transparent corner brings
            // in no colour of its own.
            return __builtin_convertvector(widen(premultiplied(vertex.color)), Floats);
        });
        fill(image, clip, triangle, mixing, [=](int x, int y) {
            // The half makes the truncating conversion round to nearest. The bounds then catch
            // values that rounding has pushed outside 0 to 255.
            const Floats value = tint.at(x, y) + 0.5F;
            const Floats bounded = value > 0 ? (value < 255 ? value : Floats{} + 255) : Floats{};
            return modulate(shade(x, y), __builtin_convertvector(bounded, Channels));
        });
    } else if (color != kWhite) {
        const Channels tint = widen(premultiplied(color));
        fill(image, clip, triangle, mixing, [=](int x, int y) { return modulate(shade(x, y), tint); });
    } else {
        fill(image, clip, triangle, mixing, shade);
    }
}

Vec2 texelOf(const Vertex& vertex, const Image& image) {
    // As uv is a fraction of the image, the same quad fits every halved size: 0.5 is texel 50 at
    // width 100 and 25 at width 50.
    return {vertex.uv.x * image.width, vertex.uv.y * image.height};
}

Rect texelArea(std::span<const Vertex> quad, const Image& image) {
    Vec2 least = texelOf(quad[0], image);
    Vec2 most = least;
    for (const Vertex& vertex : quad) {
        const Vec2 texel = texelOf(vertex, image);
        least = {std::min(least.x, texel.x), std::min(least.y, texel.y)};
        most = {std::max(most.x, texel.x), std::max(most.y, texel.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

bool isFinite(const Vertex& vertex) {
    // One infinite or NaN term makes the whole sum so, which saves testing the four apart.
    return std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y);
}

} // namespace

void MemoryTarget::clear(Color color) {
    std::fill(image_.pixels.begin(), image_.pixels.end(), premultiplied(color));
}

void MemoryTarget::draw(Level* level, Mixing mixing, std::span<const Vertex> quads) {
    // fill() checks no bounds but these, so a clip that reaches past the image must be cut to it
    // here.
    PixelBox clip = clip_.value_or(PixelBox{0, 0, image_.width, image_.height});
    clip = {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, image_.width),
            std::min(clip.bottom, image_.height)};

    for (; quads.size() >= 4; quads = quads.subspan(4)) {
        const std::span quad = quads.first(4);
        if (!std::all_of(quad.begin(), quad.end(), isFinite))
            continue;
        for (const Triangle& triangle : {Triangle{quad[0], quad[1], quad[2]}, Triangle{quad[0], quad[2], quad[3]}}) {
            if (!level) {
                fillTinted(image_, clip, triangle, mixing, [](int, int) { return kFull; });
                continue;
            }
            // The area is that of the whole quad, so both its triangles sample alike and the
            // diagonal does not show.
            const Sampler sampler(level->image, texelArea(quad, level->image));
            const Slope<Vec2> texels(triangle, [&](const Vertex& vertex) { return texelOf(vertex, level->image); });
            fillTinted(image_, clip, triangle, mixing, [=](int x, int y) {
                const Vec2 texel = texels.at(x, y);
                return sampler.at(texel.x, texel.y);
            });
        }
    }
}

} // namespace eng::backend
