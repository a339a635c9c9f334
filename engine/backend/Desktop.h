#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Credentials.h"

#include <filesystem>
#include <memory>

/// The platform's services on a desktop. Drawing comes from a Window, or from Offscreen.h.
namespace eng {

/// Without a sound device it plays into the void. There is at most one at a time.
std::unique_ptr<Audio> makeAudio();

/// The system's time and time zone.
std::unique_ptr<Clock> makeClock();

/// Keeps secrets in the desktop's keyring or, where none answers, in owner-only files in `folder`. Each folder has
/// secrets of its own, in the keyring too.
std::unique_ptr<Credentials> makeCredentials(const std::filesystem::path& folder);

/// Transfers advance inside poll() only.
std::unique_ptr<HttpClient> makeHttpClient();

} // namespace eng
