#pragma once

#include <string>

namespace eng {

/// Plays one piece of music and any number of effects. Files are names for Files::read; one that is missing or damaged
/// is reported and plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    /// Replaces whatever music plays.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& file, bool loop) = 0;
    /// Also ends the effect wherever it is playing.
    virtual void unloadEffect(const std::string& file) = 0;
    virtual void stopEffects() = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
};

Audio& audio();

} // namespace eng
