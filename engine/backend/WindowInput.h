#pragma once

#include "engine/core/Geometry.h"

#include <SDL_events.h>

namespace eng::backend {

/// Turns a window's mouse and key events into the living Engine's touches and typing.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void handle(const SDL_Event& event);
    /// Keeps the input method switched on while a text input has the focus, with its candidates beside that input.
    void followFocus();

private:
    void press(Vec2 location);
    void pressKey(const SDL_Keysym& key) const;
    void compose(const char* text);
    /// From design points to the window's coordinates, which on a dense display are larger than its pixels.
    [[nodiscard]] Transform toWindow() const;
    [[nodiscard]] Vec2 locate(int x, int y) const { return toWindow().inverse().apply(Vec2(x, y)); }

    SDL_Window* window_;
    bool composing_ = false;
};

} // namespace eng::backend
