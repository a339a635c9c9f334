#include "engine/backend/QuadRenderer.h"

#include "engine/backend/MemoryTarget.h"
#include "engine/backend/Offscreen.h"

namespace eng::backend {
namespace {

/// Filtering looks at two texels each way, so beyond about that many to the pixel it skips some and edges shimmer.
constexpr float kMaxTexelsPerPixel = 1.8F;

Mixing mixingOf(Blend blend) {
    using enum Blend::Factor;
    Mixing mixing{.covers = blend.destination != One && blend.destination != DestinationAlpha};
    if (blend.source == Zero)
        mixing.source = Mixing::Source::Nothing;
    else if (blend.source == OneMinusDestinationColor)
        mixing.source = Mixing::Source::WhereDark;
    return mixing;
}

float squared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

/// How often the texture can be halved without blurring the quad along either of its sides.
int halvingsFor(const Vertex* quad, Size texture) {
    const auto density = [&](const Vertex& to) {
        const Vec2 uv = to.uv - quad->uv;
        return squared({uv.x * texture.width, uv.y * texture.height}) / squared(to.position - quad->position);
    };
    float least = std::min(density(quad[1]), density(quad[3]));
    int halvings = 0;
    for (; least > kMaxTexelsPerPixel * kMaxTexelsPerPixel && halvings < ImageTexture::kMaxHalvings; least /= 4)
        ++halvings;
    return halvings;
}

int wholePixels(float length) {
    return static_cast<int>(std::lround(std::min<float>(kMaxImageSide, std::max(0.F, length))));
}

PixelSize wholePixels(Size size) {
    return {wholePixels(size.width), wholePixels(size.height)};
}

} // namespace

Ref<Texture> QuadRenderer::loadTexture(FileBytes file, const std::string& name) {
    const std::optional<PixelSize> size = file ? pictureSize(*file) : std::nullopt;
    if (!size)
        return nullptr;
    return makeRef<ImageTexture>(*size, std::move(file), name);
}

Size QuadRenderer::outputSize() const {
    const PixelSize size = output_->size();
    return {size.width, size.height};
}

void QuadRenderer::setClip(std::optional<Rect> pixels) {
    if (!pixels)
        return target_->setClip(std::nullopt);
    target_->setClip(PixelBox{wholePixels(pixels->x), wholePixels(pixels->y), wholePixels(pixels->maxX()),
                              wholePixels(pixels->maxY())});
}

void QuadRenderer::drawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    if (!texture)
        return target_->draw(nullptr, mixingOf(blend), vertices);
    auto& picture = static_cast<ImageTexture&>(*texture);
    while (vertices.size() >= 4) {
        const int halvings = halvingsFor(vertices.data(), picture.size());
        std::size_t alike = 4;
        while (alike + 4 <= vertices.size() && halvingsFor(&vertices[alike], picture.size()) == halvings)
            alike += 4;
        target_->draw(&picture.level(halvings, !target_->holdsCopies()), mixingOf(blend), vertices.first(alike));
        vertices = vertices.subspan(alike);
    }
}

bool QuadRenderer::drawToPng(Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) {
    MemoryTarget picture(wholePixels(pixels));
    Target* const before = std::exchange(target_, &picture);
    draw();
    target_ = before;
    return writePng(picture.image(), file);
}

} // namespace eng::backend

namespace eng {

std::unique_ptr<Renderer> makeOffscreenRenderer(Size pixels) {
    using namespace backend;
    return std::make_unique<QuadRenderer>(std::make_shared<MemoryTarget>(wholePixels(pixels)));
}

} // namespace eng
