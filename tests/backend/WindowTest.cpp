/*
 * Feeds made-up SDL events to a window on the dummy video driver and checks what the window tells
 * and what reaches the scene. Events go through send, which queues them, polls the window until it
 * has nothing more to tell, and then runs one frame of tick, draw and present. The fixture gives
 * the director its frame size, design and scene before the first tick.
 */
#include "engine/backend/Window.h"

#include "engine/Engine.h"
#include "engine/backend/Desktop.h"
#include "engine/backend/Offscreen.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextInput.h"
#include "tests/support/Folders.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace test {
namespace {

using Event = eng::Window::Event;
using testing::ElementsAre;

struct TouchLog : eng::Node {
    bool onTouchBegan(const eng::Touch& touch) override {
        // Rounded, because scaling from window to design coordinates may leave fractions that
        // would spoil an exact comparison.
        presses.emplace_back(std::round(touch.location.x), std::round(touch.location.y));
        return true;
    }
    std::vector<eng::Vec2> presses;
};

/// A window of 320 by 480 on SDL's display that shows nothing, fed with made-up events.
class Window : public testing::Test {
protected:
    Window() {
        eng::director().setFrameSize(window.renderer().outputSize());
        eng::director().setDesign({640, 960}, eng::Fit::FixedWidth);
        eng::director().replaceScene(scene);
        engine.tick();
    }

    std::vector<Event> send(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        std::vector<Event> told;
        while (const auto event = window.poll())
            told.push_back(*event);
        engine.tick();
        engine.draw();
        window.present();
        return told;
    }

    static SDL_Event mouse(SDL_EventType type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }
    static SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0) {
        return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
    }
    static SDL_Event change(SDL_WindowEventID what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send({mouse(SDL_MOUSEBUTTONDOWN, x, y, button), mouse(SDL_MOUSEBUTTONUP, x, y, button)});
    }

    // A member just so that it is initialised before window: SDL has to find the driver's name in
    // the environment when the window is made.
    bool headless = setenv("SDL_VIDEODRIVER", "dummy", 1) == 0;
    TempFolder data;
    eng::Window window{"test", [](eng::Size) { return eng::Size(320, 480); }};
    std::unique_ptr<eng::Fonts> fonts = eng::makeFonts();
    std::unique_ptr<eng::HttpClient> http = eng::makeHttpClient();
    // The engine gets plain pointers to members declared above it, so they are made before it and
    // destroyed after it.
    eng::Engine engine{
        {.renderer = &window.renderer(), .fonts = fonts.get(), .http = http.get(), .writableFolder = data.path()}};
    eng::Scene* scene = eng::create<eng::Scene>();
};

TEST_F(Window, ClicksLandOnTheSamePointAtAnySize) {
    auto* log = scene->addChild(eng::create<TouchLog>());
    log->takeTouches(0);
    // The design is 640 wide in a window of 320, so x = 50 becomes 100. Heights count from the
    // bottom: (480 - 400) * 2 = 160.
    click(50, 400);
    click(50, 400, SDL_BUTTON_RIGHT);

    // At this size the design fits unscaled, 640 by 960, with bars of (1000 - 640) / 2 = 180 on
    // either side. The click at 280, 800 thus lands on 100, 160 again.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 1000, 960);
    send({});
    click(180 + 100, 800);
    click(100, 800); // in the bar
    EXPECT_THAT(log->presses, ElementsAre(eng::Vec2(100, 160), eng::Vec2(100, 160)));
}

TEST_F(Window, TakesTypedComposedAndPastedTextOnlyWhileAnInputHasTheFocus) {
    auto* input = scene->addAt(eng::TextInput::createBox({400, 80}, ""), {320, 480});
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The middle of the input, whose place of 320, 480 in the design is halved in the window.
    click(160, 240);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_SetClipboardText("é!");
    // The text goes from "ab" to "a" with the first backspace. The second comes while "mao" is
    // being composed and removes nothing, then the composed character and the pasted text are
    // added, and Escape gives up the focus.
    send({{.text = {.type = SDL_TEXTINPUT, .text = "ab"}},
          key(SDLK_BACKSPACE),
          {.edit = {.type = SDL_TEXTEDITING, .text = "mao"}},
          key(SDLK_BACKSPACE), // the input method's own
          {.text = {.type = SDL_TEXTINPUT, .text = "猫"}},
          key(SDLK_v, KMOD_LCTRL),
          key(SDLK_ESCAPE)});
    EXPECT_EQ(input->text(), "a猫é!");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(Window, TellsOfEachChangeOfLifeOnce) {
    EXPECT_THAT(send({change(SDL_WINDOWEVENT_RESTORED)}), ElementsAre());
    // Minimising in the middle of a press has to end the touch, as its release may never arrive.
    EXPECT_THAT(send({mouse(SDL_MOUSEBUTTONDOWN, 9, 9), change(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre(Event::Minimised));
    EXPECT_FALSE(eng::touches().isPressed());
    // Two changes follow one minimising, but the return is told once.
    EXPECT_THAT(send({change(SDL_WINDOWEVENT_MAXIMIZED), change(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}}),
                ElementsAre(Event::Restored, Event::Closed));
}

} // namespace
} // namespace test
