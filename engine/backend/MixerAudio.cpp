/*
 * Plays music and effects through SDL_mixer, loading each file when it is first asked for and
 * keeping it by name. An effect is decoded whole on loading, while a music track needs its file's
 * bytes for as long as it lasts. The device is opened before anything is loaded, and all that was
 * loaded is freed before it closes.
 */
#include "engine/backend/Desktop.h"
#include "engine/backend/Owned.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace eng::backend {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, one buffer lasts about 23 ms, which a new sound may have to wait.
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
constexpr int kForEver = -1;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SDL_RWops* streamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class MixerAudio : public Audio {
public:
    MixerAudio() {
        if (!openDevice()) {
            log("Playing without sound: {}", SDL_GetError());
            // SDL reads this hint when audio starts, so it must come before the second try. With
            // the dummy driver, files still load and play, but silently.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            openDevice();
        }
        Mix_AllocateChannels(kVoices);
    }

    ~MixerAudio() override {
        Mix_HaltMusic();
        // Left to the members' own destructors, which run after this body, the sounds would be
        // freed once the mixer had closed.
        tracks_.clear();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadMusic(const std::string& file) override { music(file); }

    void playMusic(const std::string& file, bool loop) override {
        stopMusic();
        // Mix_PlayMusic counts plays, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is
        // once.
        if (Mix_Music* track = music(file))
            Mix_PlayMusic(track, loop ? kForEver : 1);
    }

    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void setMusicVolume(float volume) override {
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
    }

    void playEffect(const std::string& file, bool loop) override {
        // With all 32 voices busy, no channel is found and the effect is dropped.
        if (Mix_Chunk* sound = effect(file))
            Mix_PlayChannel(kAnyVoice, sound, loop ? kForEver : 0);
    }

    // Freeing a chunk also halts the channels that play it.
    void unloadEffect(const std::string& file) override { effects_.erase(file); }
    void stopEffects() override { Mix_HaltChannel(kAllVoices); }
    void pauseEffects() override { Mix_Pause(kAllVoices); }
    void resumeEffects() override { Mix_Resume(kAllVoices); }

private:
    struct Track {
        /// Music is decoded from these while it plays.
        std::optional<std::string> bytes;
        // Declared after the bytes so that it is destroyed before them.
        Owned<Mix_Music, Mix_FreeMusic> music;
    };

    Mix_Music* music(const std::string& file) {
        Track& track = tracks_[file];
        // Damaged music keeps its bytes, so it is reported once and not loaded again.
        if (!track.bytes && (track.bytes = files().require(file))) {
            track.music.reset(Mix_LoadMUS_RW(streamOf(*track.bytes), SDL_TRUE));
            if (!track.music)
                reportProblem("damaged music " + file);
        }
        return track.music.get();
    }

    Mix_Chunk* effect(const std::string& file) {
        auto& sound = effects_[file];
        if (const auto bytes = sound ? std::nullopt : files().require(file)) {
            sound.reset(Mix_LoadWAV_RW(streamOf(*bytes), SDL_TRUE));
            if (!sound)
                reportProblem("damaged sound " + file);
        }
        return sound.get();
    }

    std::map<std::string, Track> tracks_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
};

} // namespace
} // namespace eng::backend

std::unique_ptr<eng::Audio> eng::makeAudio() {
    return std::make_unique<backend::MixerAudio>();
}
