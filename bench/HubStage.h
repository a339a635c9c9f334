#pragma once

#include "CData.h"
#include "HostInterface.h"
#include "bench/Figures.h"
#include "bench/Relay.h"
#include "bench/Sdl.h"
#include "bench/Stage.h"
#include "engine/backend/ImageTexture.h"
#include "engine/backend/Window.h"
#include "zhujiemian/zhujiemian.h"

namespace bench {

inline constexpr int kManyPets = 1000;

/// Keeps the pictures loaded since it was last told to forget them, to tell how many bytes they have decoded to.
class PictureCounter : public Relay {
public:
    using Relay::Relay;

    eng::Ref<eng::Texture> loadTexture(eng::FileBytes file, const std::string& name) override {
        eng::Ref<eng::Texture> loaded = Relay::loadTexture(std::move(file), name);
        if (loaded)
            loaded_.push_back(loaded);
        return loaded;
    }

    void forget() { loaded_.clear(); }
    [[nodiscard]] std::size_t decodedBytes() const {
        std::size_t bytes = 0;
        for (const eng::Ref<eng::Texture>& texture : loaded_)
            bytes += static_cast<eng::backend::ImageTexture&>(*texture).decodedBytes();
        return bytes;
    }

private:
    std::vector<eng::Ref<eng::Texture>> loaded_;
};

/// Where a screen is drawn: so small that filling the pixels cannot hide what the screen itself costs, or in a window
/// of the real size, through the renderer that the game draws with.
enum class Drawn { Small, InWindow };

/// The library with a hub that has no server, and whose pets are put in by hand.
class HubStage {
public:
    explicit HubStage(Drawn drawn = Drawn::Small) : window_(windowFor(drawn)) {
        JNI_OnLoad({.settings = loadSettings()});
        hub_ = &hub();
    }

    void ownPets(int count) {
        const auto& templates = gameData().getAllTemplatePet();
        for (int id = hub().petCount() + 1; id <= count; ++id)
            hub().changePackItem(heroItemData::fromJson(jsonObject({{"chaid", id},
                                                                    {"tempid", templates[id % templates.size()]->id},
                                                                    {"level", 1 + id % 9},
                                                                    {"skilllv", 1},
                                                                    {"attack", id * 7919 % 3000}})));
        gameData().packageSize = count;
    }

    void show(eng::Node* screen) {
        stage_.scene().removeAllChildren();
        stage_.scene().addChild(screen);
        stage_.frame();
        if (window_)
            window_->present();
    }

    /// Reports how long a screen takes to its first frame when none of its pictures is cached, beside the same opening
    /// with the pictures cached. How fast pictures decode is measured on the whole pack, against copying its pixels.
    void reportOpening(benchmark::State& state, std::string name, const std::function<eng::Node*()>& create) {
        const auto cold = [&] {
            show(nullptr);
            counter_.forget();
            eng::pictures().dropUnused();
            show(create());
        };
        const auto warm = [&] {
            show(nullptr);
            show(create());
        };
        cold();
        const std::size_t decoded = counter_.decodedBytes();
        // In a window that shows its frames, each is drawn before long, and the renderer is done with the last screen's
        // pictures by the time that the next screen opens. The offscreen window here never waits for its renderer:
        // left alone, its frames would pile up, keep the textures of every picture dropped, and be drawn while the
        // next opening runs. So each measurement starts once the renderer has caught up.
        SDL_Renderer* renderer = window_ ? sdlRenderer() : nullptr;
        const auto drawn = [&] {
            if (renderer)
                waitUntilDrawn(renderer);
        };
        const std::vector<double> times = medians(state, {cold, warm}, drawn);
        state.counters["cold_ms"] = times[0];
        state.counters["warm_ms"] = times[1];
        state.counters["pictures_MB"] = static_cast<double>(decoded) / 1e6;
        report("Opening " + name + (window_ ? ", in a window" : ""), times[0], 4, "ms");
    }

protected:
    static std::unique_ptr<eng::Window> windowFor(Drawn drawn) {
        if (drawn == Drawn::Small)
            return nullptr;
        return std::make_unique<eng::Window>("Carom benchmark", [](eng::Size) { return kFrame; });
    }

    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::Renderer> small_ = eng::makeOffscreenRenderer({64, 96});
    PictureCounter counter_{window_ ? window_->renderer() : *small_};
    Stage stage_{counter_};
    eng::Ref<zhujiemian> hub_;
};

} // namespace bench
