/*
 * Forwards each call to the renderer it was built with, arguments and results unchanged. A
 * subclass overrides just the calls it wants to look at and can hand them on through the base
 * method.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace bench {

/// Passes everything on to another renderer, so that a benchmark can look at what goes through.
class Relay : public eng::Renderer {
public:
    // Keeps a reference and owns nothing, so `real` must outlive the relay.
    explicit Relay(eng::Renderer& real) : real_(real) {}

    eng::Ref<eng::Texture> loadTexture(eng::FileBytes file, const std::string& name) override {
        // The bytes came by value, and moving them on avoids a second copy.
        return real_.loadTexture(std::move(file), name);
    }
    void restore() override { real_.restore(); }
    [[nodiscard]] eng::Size outputSize() const override { return real_.outputSize(); }
    void clear(eng::Color color) override { real_.clear(color); }
    void setClip(std::optional<eng::Rect> pixels) override { real_.setClip(pixels); }
    void drawQuads(eng::Texture* texture, eng::Blend blend, std::span<const eng::Vertex> vertices) override {
        real_.drawQuads(texture, blend, vertices);
    }
    void finish() override { real_.finish(); }
    bool drawToPng(eng::Size pixels, const std::function<void()>& draw, const std::filesystem::path& file) override {
        return real_.drawToPng(pixels, draw, file);
    }

private:
    eng::Renderer& real_;
};

} // namespace bench
