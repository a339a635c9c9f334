#pragma once

#include "engine/backend/Target.h"

namespace eng::backend {

/// What drawing is the same for every target: textures, blends, and the size of a picture that suits each quad.
class QuadRenderer : public Renderer {
public:
    explicit QuadRenderer(std::shared_ptr<Target> output) : output_(std::move(output)), target_(output_.get()) {}

    Ref<Texture> loadTexture(FileBytes file, const std::string& name) override;
    void restore() override { output_->forgetUploads(); }
    [[nodiscard]] Size outputSize() const override;
    void clear(Color color) override { target_->clear(color); }
    void setClip(std::optional<Rect> pixels) override;
    void drawQuads(Texture* texture, Blend blend, std::span<const Vertex> vertices) override;
    bool drawToPng(Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) override;

private:
    std::shared_ptr<Target> output_;
    /// The output, except inside drawToPng().
    Target* target_;
};

} // namespace eng::backend
