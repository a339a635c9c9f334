#pragma once

#include "engine/Platform.h"

namespace eng {

/// One run of the engine. There is at most one at a time; destroying it destroys every scene and service, so that
/// another can follow in the same process.
class Engine {
public:
    explicit Engine(Platform platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the world by one tick (Director::tickSeconds), whatever time has really passed.
    void tick();
    /// Draws the running scene; showing the result is the caller's business.
    void draw();
};

/// What a program on the engine is told of its life.
class Application {
public:
    virtual ~Application() = default;
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace eng
