/*
 * Compares a busy frame drawn by the engine with one drawn by SDL alone. The engine's Stage draws
 * through a Recorder, which forwards to the window's renderer and, during record(), also stores
 * each batch as SDL triangles. busyFrame fills the scene, records one frame, and then lets engine
 * frames and replays take turns. Both end with the same wait and present, so the ratio shows what
 * the engine adds.
 */
#include "bench/Figures.h"
#include "bench/Relay.h"
#include "bench/Sdl.h"
#include "bench/Stage.h"
#include "engine/actions/Action.h"
#include "engine/backend/ImageTexture.h"
#include "engine/backend/Window.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace bench {
namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 60;
constexpr int kPictures = 8;

/// Passes everything on to a window's renderer, and can keep one frame to draw it again with nothing but SDL.
class Recorder : public Relay {
public:
    Recorder(eng::Renderer& real, SDL_Renderer* sdl) : Relay(real), sdl_(sdl) {}

    // Meant for one frame: batches_ is never emptied, so a second recording would be added to the
    // first and replay() would draw both.
    void record(const std::function<void()>& frame) {
        recording_ = true;
        frame();
        recording_ = false;
    }

    void replay() const {
        SDL_RenderClear(sdl_);
        for (const Batch& batch : batches_)
            SDL_RenderGeometry(sdl_, batch.texture, batch.vertices.data(), std::ssize(batch.vertices), nullptr, 0);
    }

    void drawQuads(eng::Texture* texture, eng::Blend blend, std::span<const eng::Vertex> vertices) override {
        Relay::drawQuads(texture, blend, vertices);
        if (!recording_)
            return;
        // The blend is not kept, as the copied textures all use SDL's ordinary alpha blending. A
        // batch without a texture is replayed in its vertex colours.
        Batch& batch = batches_.emplace_back(Batch{texture ? copyOf(*texture) : nullptr, {}});
        // Takes four vertices at a time, so their number must be a multiple of four. Corners 0, 1,
        // 2 and 0, 2, 3 make two triangles of each quad: 8 vertices become 12.
        for (; !vertices.empty(); vertices = vertices.subspan(4)) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const auto& [place, color, uv] = vertices[corner];
                batch.vertices.push_back({{place.x, place.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
            }
        }
    }

private:
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };

    /// It ends with SDL's renderer.
    SDL_Texture* copyOf(eng::Texture& texture) {
        // A reference into the map, so that assigning to it stores the copy, and later batches
        // with the same texture reuse it.
        SDL_Texture*& copy = copies_[&texture];
        if (!copy) {
            const auto& image = static_cast<eng::backend::ImageTexture&>(texture).level(0).image;
            copy = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            SDL_UpdateTexture(copy, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        }
        return copy;
    }

    SDL_Renderer* sdl_;
    std::map<eng::Texture*, SDL_Texture*> copies_;
    std::vector<Batch> batches_;
    bool recording_ = false;
};

void populate(eng::Scene& scene) {
    using namespace eng::act;
    for (int i = 0; i < kSprites; ++i) {
        // Sprites 0 to 62 get i_0001, 63 is the first with i_0002, and 499 gets i_0008, so
        // neighbours mostly share a picture.
        const std::string ball = fmt::format("i_{:04}", 1 + i * kPictures / kSprites);
        eng::pictures().addSheet("ccbResources/ball/" + ball + ".plist");
        auto* sprite = scene.addAt(eng::Sprite::create(ball + ".png"), {80 + i * 37 % 480, 80 + i * 53 % 800});
        sprite->setScale(0.6F);
        const eng::Vec2 way = eng::Vec2::ofAngle(i) * 40;
        sprite->run(forever(sequence({moveBy(1, way), moveBy(1, -way)})));
        sprite->run(forever(rotateBy(2, 360)));
    }
    for (int i = 0; i < kLabels; ++i)
        scene.addAt(eng::Label::create(fmt::format("Damage {}", i * 731), 24), {110 + i % 3 * 210, 30 + i / 3 * 47});
}

void busyFrame(benchmark::State& state) {
    eng::Window window("Carom benchmark", [](eng::Size) { return kFrame; });
    SDL_Renderer* sdl = sdlRenderer();
    if (!sdl)
        return state.SkipWithError("SDL has no renderer here to compare with");
    Recorder recorder(window.renderer(), sdl);
    Stage stage(recorder);
    populate(stage.scene());
    // The scene has to be filled by now. The bare side repeats this one frame, while the engine's
    // scene goes on moving.
    recorder.record([&] { stage.frame(); });

    const auto finish = [&] {
        waitUntilDrawn(sdl);
        window.present();
    };
    const auto engineFrame = [&] {
        stage.frame();
        finish();
    };
    const auto bareFrame = [&] {
        recorder.replay();
        finish();
    };
    report("Frame of 500 sprites and 60 labels, to bare SDL", ratio(state, engineFrame, bareFrame), 1.5, "x");
}
BENCHMARK(busyFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
