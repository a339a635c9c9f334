#pragma once

#include "engine/backend/DecodeThreads.h"
#include "engine/backend/Target.h"

namespace eng::backend {

/// What drawing is the same for every target: textures, blends, and the size of a picture that suits each quad.
///
/// The quads of a frame are held back until finish(), and the pictures that they need decoded side by side, while
/// those that are ready go on to the target in their order.
class QuadRenderer : public Renderer {
public:
    explicit QuadRenderer(std::shared_ptr<Target> output);

    Ref<Texture> loadTexture(FileBytes file, const std::string& name) override;
    void restore() override;
    [[nodiscard]] Size outputSize() const override;
    void clear(Color color) override;
    void setClip(std::optional<Rect> pixels) override;
    void drawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) override;
    void finish() override;
    bool drawToPng(Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) override;

private:
    /// Round the quads of a batch, in pixels.
    struct Box {
        static Box everywhere() { return {-kFar, -kFar, kFar, kFar}; }
        /// Whether they may share a pixel, which filtering can spread a little beyond the corners.
        [[nodiscard]] bool meets(const Box& other) const {
            return left - kReach < other.right && other.left - kReach < right && top - kReach < other.bottom &&
                   other.top - kReach < bottom;
        }
        static constexpr float kFar = 1e30F;
        static constexpr float kReach = 1;
        float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    };

    /// One call to the target.
    struct Step {
        enum class Kind : std::uint8_t { Clear, Clip, Draw };

        Kind kind = Kind::Draw;
        Color color;
        std::optional<PixelBox> clip;
        /// Plain colour without one. Held, as a picture may be dropped before the frame is finished.
        Ref<ImageTexture> picture;
        int halvings = 0;
        Mixing mixing;
        /// Where the quads lie in `vertices_`.
        std::size_t first = 0, count = 0;
        /// The decoding that the picture waits for, if any.
        std::optional<std::size_t> job;
        Box box;
        /// Above every batch before it that it overlaps.
        int layer = 0;
        /// A later batch of the same picture that is drawn with this one, and the last of them.
        std::optional<std::size_t> next;
        std::size_t last = 0;
    };

    /// Lets go of the steps however finishing ends, and puts back the target that was drawn to before, if any.
    struct Forget {
        QuadRenderer& renderer;
        Target* before = renderer.target_;
        ~Forget() {
            renderer.steps_.clear();
            renderer.vertices_.clear();
            renderer.target_ = before;
        }
    };

    static Box boxAround(std::span<const Vertex> quads);
    /// Puts the steps in the order that they are drawn in, in `order_`. A batch of quads may be drawn before others
    /// that it does not overlap, with the others of the same picture and blend: the target then changes its picture
    /// less often, which costs a graphics card far more than the quads do. Clips and clearing stay where they are.
    void batch();
    /// The same for the batches from `start` to `end`, which are drawn in one clip.
    void batchDraws(std::size_t start, std::size_t end);
    static bool drawnAlike(const Step& one, const Step& other);

    void draw(std::size_t index);
    /// One job for each picture that lacks a size that the steps draw it at.
    std::vector<DecodeThreads::Job> jobsForSteps(bool withPixels);

    std::shared_ptr<Target> output_;
    /// The output, except inside drawToPng().
    Target* target_;
    std::vector<Step> steps_;
    /// The steps to take, each with those joined to it.
    std::vector<std::size_t> order_;
    std::vector<Vertex> vertices_;
    std::vector<Vertex> joinedVertices_;
    DecodeThreads decoding_;
};

} // namespace eng::backend
