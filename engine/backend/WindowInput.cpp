/*
 * Translates SDL events into touches and typing. Mouse positions go through locate() into design
 * points before they reach the touch dispatcher, while keys and text go to the keyboard. The
 * composing_ flag links the two text paths: compose() sets it, and pressKey() stays quiet while it
 * holds.
 */
#include "engine/backend/WindowInput.h"

#include "engine/backend/Owned.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"

#include <SDL_clipboard.h>

namespace eng::backend {
namespace {

using SdlText = Owned<char, SDL_free>;

// Accepts Ctrl+V and Shift+Insert. Position counts only for key codes above 'z', such as Cyrillic
// letters, so a Latin layout with K in that place does not paste on Ctrl+K.
bool isPaste(const SDL_Keysym& key) {
    // By position too, for layouts that have no V.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_z && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    // SDL starts with it on.
    SDL_StopTextInput();
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            press(locate(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (touches().isPressed())
            touches().move(locate(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && touches().isPressed())
            touches().release(locate(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        // Both wheel axes feed one number: 1 up and 0.5 to the right give 0.5.
        touches().wheel(locate(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_WINDOWEVENT:
        // The button's release may never reach a window that has lost the focus, so the touch ends
        // here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            touches().cancel();
        break;
    case SDL_KEYDOWN: pressKey(event.key.keysym); break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition. This also resets composing_, without which
        // pressKey() would go on ignoring keys.
        compose("");
        keyboard().type(event.text.text);
        break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    // This event hands over a heap string that the receiver must free; the temporary does so after
    // compose() returns.
    case SDL_TEXTEDITING_EXT: compose(SdlText(event.editExt.text).get()); break;
    default: break;
    }
}

void WindowInput::followFocus() {
    const TextInput* input = keyboard().focused();
    if ((input != nullptr) == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    composing_ = false;
    if (!input)
        return SDL_StopTextInput();
    const Rect box = toWindow().apply(input->windowBounds());
    const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                         static_cast<int>(box.height)};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void WindowInput::press(Vec2 location) {
    // The bars hide whatever lies beyond the design's edge.
    if (Rect({}, director().windowSize()).contains(location))
        touches().press(location);
}

void WindowInput::pressKey(const SDL_Keysym& key) const {
    // During a composition, Backspace, Enter and the rest belong to the input method, which edits
    // its own text.
    if (composing_ || !keyboard().focused())
        return;
    if (key.sym == SDLK_BACKSPACE)
        keyboard().backspace();
    else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)
        keyboard().enter();
    else if (key.sym == SDLK_ESCAPE)
        keyboard().focus(nullptr);
    else if (isPaste(key))
        keyboard().type(SdlText(SDL_GetClipboardText()).get());
}

void WindowInput::compose(const char* text) {
    composing_ = *text != '\0';
    keyboard().compose(text);
}

Transform WindowInput::toWindow() const {
    int width = 1;
    int pixels = 1;
    SDL_GetWindowSize(window_, &width, nullptr);
    SDL_GetWindowSizeInPixels(window_, &pixels, nullptr);
    // A window 800 units wide and 1600 pixels across gives 0.5, so design points are mapped to
    // pixels and then halved. The floor of 1 prevents a division by zero.
    const float scale = static_cast<float>(width) / static_cast<float>(std::max(pixels, 1));
    return Transform{.a = scale, .d = scale} * director().toPixels();
}

} // namespace eng::backend
