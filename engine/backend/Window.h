#pragma once

#include "engine/render/Renderer.h"

#include <memory>

namespace eng {

/// A resizable desktop window. Its mouse is the engine's finger and its keys are the engine's keyboard.
/// There is at most one at a time.
class Window {
public:
    /// What the window leaves to its owner.
    enum class Event { Closed, Minimised, Restored, ContextLost };

    /// Given the room that the display has for a window, says how large to make it.
    using Sizer = std::function<Size(Size room)>;

    /// Throws std::runtime_error when no window can be opened.
    Window(const std::string& title, const Sizer& sizer);
    ~Window();

    [[nodiscard]] Renderer& renderer();
    /// Hands the input that has arrived to the living Engine, as far as the next Event. Never waits.
    std::optional<Event> poll();
    /// Shows what has been drawn.
    void present();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace eng
