#pragma once

#include <SDL.h>

namespace bench {

/// The renderer of the window that is open. SDL numbers its windows from 1, and may have opened and closed some of its
/// own.
inline SDL_Renderer* sdlRenderer() {
    for (Uint32 id = 1; id < 100; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id))
            return SDL_GetRenderer(window);
    }
    return nullptr;
}

/// Waits until the renderer has drawn everything that it was given: reading a pixel back cannot be done sooner.
inline void waitUntilDrawn(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

} // namespace bench
