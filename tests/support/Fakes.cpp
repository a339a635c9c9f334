/*
 * Notes the music and effects asked for, and reports a sound that the file lookup does not find,
 * but records it all the same.
 */
#include "tests/support/Fakes.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace test {

void RecordingAudio::playMusic(const std::string& file, bool /*loop*/) {
    check(file);
    music = file;
    musicPaused = false;
}

void RecordingAudio::playEffect(const std::string& file, bool loop) {
    check(file);
    effects.push_back(file);
    // A set, so a file looped twice is listed once.
    if (loop)
        looping.insert(file);
}

void RecordingAudio::check(const std::string& file) {
    if (!eng::files().find(file))
        eng::reportProblem("missing sound " + file);
}

} // namespace test
