#include "engine/Engine.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Notifications.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

namespace eng {
namespace {

Platform current;

} // namespace

Engine::Engine(Platform platform) {
    current = std::move(platform);
    // Services end in the reverse order of their making, and the game's own may use these to the last.
    files();
    preferences();
    pictures();
    notifications();
    scheduler();
    service<ActionRunner>();
    touches();
    keyboard();
    director();
    random().seed(current.seed);
}

Engine::~Engine() {
    director().end();
    http().cancelAll();
    detail::destroyServices();
    // The game's worker threads have been joined only now, and may have asked for more.
    http().cancelAll();
    detail::clearMainThreadQueue();
    current = {};
}

void Engine::tick() {
    detail::runMainThreadQueue();
    http().poll();
    director().tick();
    preferences().flush();
    ReleasePool::drain();
}

void Engine::draw() {
    director().draw();
}

const Platform& platform() {
    return current;
}

Audio& audio() {
    return *current.audio;
}

HttpClient& http() {
    return *current.http;
}

Credentials& credentials() {
    return *current.credentials;
}

Random& random() {
    return service<Random>();
}

double now() {
    return current.clock->now();
}

std::tm localTime(std::time_t moment) {
    const std::time_t shifted = moment + current.clock->zoneOffset(moment);
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return parts;
}

} // namespace eng
