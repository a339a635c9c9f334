/*
 * Opens an SDL window and joins it to a drawing surface, a renderer and the input translator, all
 * held in Parts. Control enters through poll(), which feeds each event it takes first to the input
 * and then to meaningOf(), and returns as soon as one matters to the owner. Drawing goes through
 * renderer() and reaches the screen in present().
 */
#include "engine/backend/Window.h"

#include "engine/backend/Owned.h"
#include "engine/backend/QuadRenderer.h"
#include "engine/backend/Surface.h"
#include "engine/backend/WindowInput.h"

#include <SDL.h>

#include <stdexcept>

namespace eng {
using namespace backend;

namespace {

/// Left free for the title bar, whose height is not known before the window shows.
constexpr int kFrameAllowance = 48;

[[noreturn]] void failToOpen() {
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

// Ties SDL's video subsystem to a lifetime. The hints come before the initialisation because SDL
// may read them during it. If the constructor throws, the destructor does not run.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            failToOpen();
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* open(const std::string& title, const Window::Sizer& sizer) {
    // Without a display SDL falls back on a window that nobody can see. That is only good when it was asked for.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("cannot open a window: there is no display");
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        failToOpen();
    const Size size = sizer({room.w, room.h - kFrameAllowance});
    // The renderer would add the OpenGL flag by opening the window a second time.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        // A null window on the first pass leads to a second try without OpenGL; only when both
        // fail is the last SDL error thrown.
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                                  drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
            return window;
    }
    failToOpen();
}

std::shared_ptr<Surface> bestSurface(SDL_Window* window) {
    std::unique_ptr<Surface> surface = makeGpuSurface(window);
    return surface ? std::move(surface) : makeMemorySurface(window);
}

} // namespace

struct Window::Parts {
    Parts(const std::string& title, const Sizer& sizer) : window(open(title, sizer)) {}

    std::optional<Event> meaningOf(const SDL_Event& event) {
        if (event.type == SDL_QUIT)
            return Event::Closed;
        if (event.type == SDL_RENDER_DEVICE_RESET)
            return Event::ContextLost;
        if (event.type != SDL_WINDOWEVENT)
            return std::nullopt;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: surface->fitWindow(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange reports a change of state once: a repeated minimise finds the flag
            // already set and yields nothing.
            if (!std::exchange(minimised, true))
                return Event::Minimised;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // SDL also sends "restored" when a maximised window returns to its normal size, which
            // is no news to the owner unless it had been minimised.
            if (std::exchange(minimised, false))
                return Event::Restored;
            break;
        default: break;
        }
        return std::nullopt;
    }

    // Members are built from top to bottom and destroyed in reverse, so the window exists before
    // its surface and is gone before the video subsystem quits.
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    std::shared_ptr<Surface> surface = bestSurface(window.get());
    // This pointer refers to the target but shares ownership of the whole surface, so the surface
    // lives as long as the renderer holds it.
    QuadRenderer renderer{std::shared_ptr<Target>(surface, &surface->target())};
    WindowInput input{window.get()};
    bool minimised = false;
};

Window::Window(const std::string& title, const Sizer& sizer) : parts_(std::make_unique<Parts>(title, sizer)) {}
Window::~Window() = default;

Renderer& Window::renderer() {
    return parts_->renderer;
}

std::optional<Window::Event> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        parts_->input.handle(event);
        if (const std::optional<Event> meaning = parts_->meaningOf(event))
            return meaning;
    }
    parts_->input.followFocus();
    return std::nullopt;
}

void Window::present() {
    parts_->renderer.finish();
    parts_->surface->present();
}

} // namespace eng
