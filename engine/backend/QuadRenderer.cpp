/*
 * Records clearing, clips and quads as steps, which reach the target only in finish(). There
 * batch() orders the steps, jobsForSteps() turns the picture sizes that are not ready into jobs
 * for the decoding threads, and draw() sends the steps on, waiting only for the job that a step
 * needs. Steps name each other by index and their corners by offset, so steps_ and vertices_ are
 * emptied together, by Forget. drawToPng() takes the same path with another target put in for a
 * while.
 */
#include "engine/backend/QuadRenderer.h"

#include "engine/backend/MemoryTarget.h"
#include "engine/backend/Offscreen.h"

#include <algorithm>
#include <numeric>
#include <thread>

namespace eng::backend {
namespace {

/// Filtering looks at two texels each way, so beyond about that many to the pixel it skips some and edges shimmer.
constexpr float kMaxTexelsPerPixel = 1.8F;

// The target is opaque, so a factor of destination alpha amounts to One, and both mean that the
// source is only added. Source factors other than the two tested here count as Whole.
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
    // Corners 1 and 3 both adjoin corner 0. The side with fewer texels per pixel decides, and each
    // halving divides the squared density by 4: 400 texels over 100 pixels give 16, then 4, then
    // 1, which is under 3.24, so two halvings.
    float least = std::min(density(quad[1]), density(quad[3]));
    int halvings = 0;
    for (; least > kMaxTexelsPerPixel * kMaxTexelsPerPixel && halvings < ImageTexture::kMaxHalvings; least /= 4)
        ++halvings;
    return halvings;
}

// The limits come before the rounding, so that lround() gets a number that fits. Not a number
// becomes 0, because max() keeps its first argument when the comparison fails.
int wholePixels(float length) {
    return static_cast<int>(std::lround(std::min<float>(kMaxImageSide, std::max(0.F, length))));
}

PixelSize wholePixels(Size size) {
    return {wholePixels(size.width), wholePixels(size.height)};
}

/// How many of the batches before it a batch is compared with, to find what it overlaps.
constexpr std::size_t kCompared = 96;

bool sameMixing(Mixing one, Mixing other) {
    return one.source == other.source && one.covers == other.covers;
}

} // namespace

// Without corners the box stays inside out and meets nothing.
QuadRenderer::Box QuadRenderer::boxAround(std::span<const Vertex> quads) {
    Box box;
    for (const Vertex& corner : quads) {
        // A corner that is not a number could be anywhere.
        if (std::isnan(corner.position.x) || std::isnan(corner.position.y))
            return Box::everywhere();
        box.left = std::min(box.left, corner.position.x);
        box.top = std::min(box.top, corner.position.y);
        box.right = std::max(box.right, corner.position.x);
        box.bottom = std::max(box.bottom, corner.position.y);
    }
    return box;
}

bool QuadRenderer::drawnAlike(const Step& one, const Step& other) {
    return one.picture == other.picture && one.halvings == other.halvings && sameMixing(one.mixing, other.mixing);
}

// target_ is read from output_, so output_ must stay declared before it.
QuadRenderer::QuadRenderer(std::shared_ptr<Target> output)
    : output_(std::move(output)), target_(output_.get()), decoding_(decodingThreads()) {}

void QuadRenderer::restore() {
    finish();
    output_->forgetUploads();
}

void QuadRenderer::clear(Color color) {
    steps_.push_back({.kind = Step::Kind::Clear, .color = color});
}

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

// Each edge is rounded by itself, so clips that share an edge still meet: 0.4 to 10.6 becomes 0 to
// 11.
void QuadRenderer::setClip(std::optional<Rect> pixels) {
    Step& step = steps_.emplace_back(Step{.kind = Step::Kind::Clip});
    if (pixels)
        step.clip = PixelBox{wholePixels(pixels->x), wholePixels(pixels->y), wholePixels(pixels->maxX()),
                             wholePixels(pixels->maxY())};
}

// Cuts textured quads into runs that need the same halvings, one step each: halvings of 1, 1 and 2
// give a step of 8 corners and one of 4. The corners are copied, so the caller's may go.
void QuadRenderer::drawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) {
    const auto add = [&](ImageTexture* picture, int halvings, std::span<const Vertex> quads) {
        steps_.push_back({.picture = picture,
                          .halvings = halvings,
                          .mixing = mixingOf(blend),
                          .first = vertices_.size(),
                          .count = quads.size(),
                          .box = boxAround(quads)});
        vertices_.insert(vertices_.end(), quads.begin(), quads.end());
        // A step starts as a list of one that ends in itself; batchDraws() adds to it through
        // `last`.
        steps_.back().last = steps_.size() - 1;
    };
    if (!texture)
        return add(nullptr, 0, vertices);
    auto* picture = static_cast<ImageTexture*>(texture);
    while (vertices.size() >= 4) {
        const int halvings = halvingsFor(vertices.data(), picture->size());
        std::size_t alike = 4;
        while (alike + 4 <= vertices.size() && halvingsFor(&vertices[alike], picture->size()) == halvings)
            alike += 4;
        add(picture, halvings, vertices.first(alike));
        vertices = vertices.subspan(alike);
    }
}

std::vector<DecodeThreads::Job> QuadRenderer::jobsForSteps(bool withPixels) {
    struct Wanted {
        ImageTexture* picture;
        /// A bit for each size.
        unsigned sizes;
    };
    std::vector<Wanted> wanted;
    for (Step& step : steps_) {
        if (!step.picture || step.picture->ready(step.halvings, withPixels))
            continue;
        const auto same = std::ranges::find(wanted, step.picture.get(), &Wanted::picture);
        // Taken before push_back() makes `same` invalid. For a new picture it is the old size,
        // which is the place the entry gets and the number of its job.
        step.job = same - wanted.begin();
        if (same == wanted.end())
            wanted.push_back({step.picture.get(), 0});
        wanted[*step.job].sizes |= 1U << step.halvings;
    }
    std::vector<DecodeThreads::Job> jobs;
    jobs.reserve(wanted.size());
    // The job copies its entry, as `wanted` ends here; the picture lives on through the steps'
    // references until finish() is done.
    for (const Wanted& each : wanted) {
        // Smaller sizes are made from larger ones, so they are made in that order, by one job.
        jobs.emplace_back([each, withPixels] {
            for (int halvings = 0; halvings <= ImageTexture::kMaxHalvings; ++halvings) {
                if ((each.sizes & (1U << halvings)) != 0)
                    each.picture->level(halvings, withPixels);
            }
        });
    }
    return jobs;
}

void QuadRenderer::batch() {
    order_.clear();
    for (std::size_t start = 0; start < steps_.size();) {
        if (steps_[start].kind != Step::Kind::Draw) {
            order_.push_back(start++);
            continue;
        }
        std::size_t end = start;
        while (end < steps_.size() && steps_[end].kind == Step::Kind::Draw)
            ++end;
        batchDraws(start, end);
        start = end;
    }
}

void QuadRenderer::batchDraws(std::size_t start, std::size_t end) {
    // Each batch lies on the layer above the highest of those before it that it overlaps. A batch further back than
    // are compared might overlap it, so it lies above those too.
    int behind = -1;
    for (std::size_t index = start; index < end; ++index) {
        Step& step = steps_[index];
        // Together with the loop below this takes in each earlier batch: at index 200, from start
        // 0, the loop compares 104 to 199, and `behind` has the highest layer of 0 to 103.
        if (index >= start + kCompared + 1)
            behind = std::max(behind, steps_[index - kCompared - 1].layer);
        step.layer = behind + 1;
        for (std::size_t before = std::max(start, index - std::min(index, kCompared)); before < index; ++before) {
            if (steps_[before].box.meets(step.box))
                step.layer = std::max(step.layer, steps_[before].layer + 1);
        }
    }
    // Nothing on one layer overlaps anything else on it, so the batches of a layer that draw the same picture alike are
    // drawn together, in the order of the first of them.
    std::vector<std::size_t> byLayer(end - start);
    std::iota(byLayer.begin(), byLayer.end(), start);
    // Stable, so that the earliest batch of a kind heads it. Where B overlaps A, and C, of A's
    // picture, overlaps neither, the layers are 0, 1, 0 and the order is A with C, then B.
    std::ranges::stable_sort(byLayer, {}, [this](std::size_t index) { return steps_[index].layer; });
    std::size_t layerStart = order_.size();
    for (std::size_t i = 0; i < byLayer.size(); ++i) {
        const std::size_t index = byLayer[i];
        Step& step = steps_[index];
        // Only heads of this layer may be joined; those before `layerStart` belong to lower layers
        // or come before a change of clip or a clearing.
        if (i > 0 && step.layer != steps_[byLayer[i - 1]].layer)
            layerStart = order_.size();
        const auto alike = std::find_if(order_.begin() + static_cast<std::ptrdiff_t>(layerStart), order_.end(),
                                        [&](std::size_t head) { return drawnAlike(steps_[head], step); });
        if (alike == order_.end()) {
            order_.push_back(index);
            continue;
        }
        Step& head = steps_[*alike];
        steps_[head.last].next = index;
        head.last = index;
    }
}

void QuadRenderer::draw(std::size_t index) {
    const Step& step = steps_[index];
    switch (step.kind) {
    case Step::Kind::Clear: return target_->clear(step.color);
    case Step::Kind::Clip: return target_->setClip(step.clip);
    case Step::Kind::Draw: break;
    }
    std::span<const Vertex> quads(vertices_.data() + step.first, step.count);
    if (step.next) {
        joinedVertices_.clear();
        for (std::optional<std::size_t> part = index; part; part = steps_[*part].next) {
            const Step& each = steps_[*part];
            joinedVertices_.insert(joinedVertices_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(each.first),
                                   vertices_.begin() + static_cast<std::ptrdiff_t>(each.first + each.count));
        }
        quads = joinedVertices_;
    }
    if (!step.picture)
        return target_->draw(nullptr, step.mixing, quads);
    // Those joined to a step share its picture and size, and so its job.
    if (step.job)
        decoding_.await(*step.job);
    target_->draw(&step.picture->level(step.halvings, !target_->holdsCopies()), step.mixing, quads);
}

void QuadRenderer::finish() {
    if (steps_.empty())
        return;
    // Made first, so that it ends last: the steps hold the pictures until the decoding is over,
    // also when drawing throws.
    const Forget forget{*this};
    batch();
    std::vector<DecodeThreads::Job> jobs = jobsForSteps(!target_->holdsCopies());
    const bool decoding = !jobs.empty();
    if (decoding)
        decoding_.start(std::move(jobs));
    try {
        for (const std::size_t index : order_)
            draw(index);
    } catch (...) {
        // No job may outlive the pictures that it decodes.
        decoding_.settle();
        throw;
    }
    if (decoding)
        decoding_.awaitAll();
}

bool QuadRenderer::drawToPng(Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) {
    // What was recorded so far belongs to the output and must not land in the picture.
    finish();
    MemoryTarget picture(wholePixels(pixels));
    // `picture` is declared before this, so target_ is put back before the picture ends. If draw()
    // throws, the steps it recorded are dropped. The finish() below leaves target_ on the picture,
    // as its own Forget remembers that one.
    const Forget forget{*this, std::exchange(target_, &picture)};
    draw();
    finish();
    return writePng(picture.image(), file);
}

} // namespace eng::backend

namespace eng {

std::unique_ptr<Renderer> makeOffscreenRenderer(Size pixels) {
    using namespace backend;
    return std::make_unique<QuadRenderer>(std::make_shared<MemoryTarget>(wholePixels(pixels)));
}

} // namespace eng
