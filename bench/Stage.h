/*
 * Sets up a running engine on a given renderer, with real fonts, clock and HTTP client but no
 * sound, and with a temporary folder for what it writes. The constructor goes as far as an empty
 * scene that has been ticked once, after which a benchmark adds nodes to the scene and calls frame
 * or tick.
 */
#pragma once

#include "base/Settings.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/Offscreen.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "tests/support/Folders.h"

namespace bench {

// Both the frame and the design size, so that one design point is one pixel of the frame.
inline constexpr eng::Size kFrame{640, 960};

// Takes the place of the sound output; each call does nothing.
class Silence : public eng::Audio {
public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&, bool) override {}
    void unloadEffect(const std::string&) override {}
    void stopEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}
};

/// The engine with the pack and an empty scene, for measuring a part of it alone.
class Stage {
public:
    explicit Stage(eng::Renderer& renderer)
        : engine_({.renderer = &renderer,
                   .fonts = fonts_.get(),
                   .audio = &audio_,
                   .http = http_.get(),
                   .clock = clock_.get(),
                   .packFolder = test::packFolder(),
                   .writableFolder = data_.path()}) {
        eng::files().setSearchPaths({"Default"});
        // Set before the first scene, so that pictures loaded for it can already be deciphered.
        eng::pictures().setArchiveKey(loadSettings().textureKeyWords());
        eng::director().setFrameSize(kFrame);
        eng::director().setDesign(kFrame, eng::Fit::FixedWidth);
        eng::director().replaceScene(eng::create<eng::Scene>());
        // Gets the first tick with the new scene over before a benchmark measures anything.
        engine_.tick();
    }

    [[nodiscard]] eng::Scene& scene() const { return *eng::director().runningScene(); }

    void tick() { engine_.tick(); }
    // A whole frame; tick alone leaves out the drawing.
    void frame() {
        engine_.tick();
        engine_.draw();
    }

private:
    // The engine is given pointers to the members above it. Members are constructed in the order
    // of declaration and destroyed in reverse, so engine_ has to stay last: it then starts after
    // what it uses and ends before it.
    test::TempFolder data_;
    Silence audio_;
    std::unique_ptr<eng::Fonts> fonts_ = eng::makeFonts();
    std::unique_ptr<eng::HttpClient> http_ = eng::makeHttpClient();
    std::unique_ptr<eng::Clock> clock_ = eng::makeClock();
    eng::Engine engine_;
};

} // namespace bench
