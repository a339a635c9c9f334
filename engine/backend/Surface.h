#pragma once

#include "engine/backend/Target.h"

struct SDL_Window;

namespace eng::backend {

/// What a window shows. It must end before the window does.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Target& target() = 0;
    /// Follows the window's size.
    virtual void fitWindow() {}
    virtual void present() = 0;
};

/// Null when the machine has no accelerated renderer.
std::unique_ptr<Surface> makeGpuSurface(SDL_Window* window);
std::unique_ptr<Surface> makeMemorySurface(SDL_Window* window);

} // namespace eng::backend
