/*
 * Shows in a window what a MemoryTarget has drawn: the target is kept at the window's size in
 * pixels, and present() converts its image into SDL's window surface.
 */
#include "engine/backend/MemoryTarget.h"
#include "engine/backend/Surface.h"

#include <SDL.h>

namespace eng::backend {
namespace {

class MemorySurface : public Surface {
public:
    explicit MemorySurface(SDL_Window* window) : window_(window) { MemorySurface::fitWindow(); }

    Target& target() override { return target_; }

    void fitWindow() override {
        PixelSize size;
        SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
        // A resize replaces the image with a transparent one, so while the size is unchanged the
        // drawn pixels stay.
        if (size.width != target_.size().width || size.height != target_.size().height)
            target_.resize(size);
    }

    void present() override {
        // Fetched for each frame, as SDL invalidates the surface when the window changes size.
        SDL_Surface* shown = SDL_GetWindowSurface(window_);
        if (!shown)
            return;
        const Image& image = target_.image();
        // The two sizes can differ until the next fitWindow(), so only the part that both cover is
        // copied.
        SDL_ConvertPixels(std::min(image.width, shown->w), std::min(image.height, shown->h), SDL_PIXELFORMAT_RGBA32,
                          image.pixels.data(), image.width * int{sizeof(Pixel)}, shown->format->format, shown->pixels,
                          shown->pitch);
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
    MemoryTarget target_{PixelSize{}};
};

} // namespace

std::unique_ptr<Surface> makeMemorySurface(SDL_Window* window) {
    return std::make_unique<MemorySurface>(window);
}

} // namespace eng::backend
