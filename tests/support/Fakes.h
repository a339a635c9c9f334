#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Credentials.h"

#include <atomic>
#include <map>
#include <set>
#include <vector>

namespace test {

/// A clock that only the test moves. Any thread may read it.
class SteppedClock : public eng::Clock {
public:
    /// Wednesday, 2025-06-11, 12:00 UTC.
    static constexpr double kStart = 1749643200;

    [[nodiscard]] double now() const override { return seconds_; }
    [[nodiscard]] int zoneOffset(std::time_t) const override { return zone; }
    void advance(double seconds) { seconds_ += seconds; }

    int zone = 0;

private:
    std::atomic<double> seconds_ = kStart;
};

/// Plays nothing, but notes what it is asked to play, and reports a file that the pack lacks.
class RecordingAudio : public eng::Audio {
public:
    void preloadMusic(const std::string& file) override { check(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }
    void setMusicVolume(float value) override { volume = value; }
    void playEffect(const std::string& file, bool loop) override;
    void unloadEffect(const std::string& file) override { looping.erase(file); }
    void stopEffects() override { looping.clear(); }
    void pauseEffects() override { effectsPaused = true; }
    void resumeEffects() override { effectsPaused = false; }

    /// The music that plays; empty for none.
    std::string music;
    float volume = 1;
    bool musicPaused = false;
    bool effectsPaused = false;
    /// Every effect played so far.
    std::vector<std::string> effects;
    std::set<std::string> looping;

private:
    static void check(const std::string& file);
};

class MemoryCredentials : public eng::Credentials {
public:
    std::string read(const std::string& name) override { return secrets_[name]; }
    bool write(const std::string& name, const std::string& secret) override {
        secrets_[name] = secret;
        return true;
    }

private:
    std::map<std::string, std::string> secrets_;
};

/// For tests that fetch nothing.
class NoHttp : public eng::HttpClient {
public:
    void get(eng::HttpRequest, std::function<void(const eng::HttpResponse&)>) override {}
    void poll() override {}
    [[nodiscard]] int pending() const override { return 0; }
    void cancelAll() override {}
};

} // namespace test
