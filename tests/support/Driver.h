#pragma once

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/text/Fonts.h"
#include "tests/support/Fakes.h"
#include "tests/support/Folders.h"

#include <stdexcept>

namespace test {

struct DriverOptions {
    eng::Size pixels{640, 960};
    std::filesystem::path pack = packFolder();
    std::uint32_t seed = 1;
    /// Not owned. Without one nothing is ever fetched.
    eng::HttpClient* http = nullptr;
};

/// Thrown when a test cannot go on; GoogleTest shows its text as the failure.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real engine without a window, on a stepped clock and a data folder of its own, and plays the user. Points
/// are design points of the window. A problem that the engine reports (a missing resource, text or member) fails the
/// test, unless the test takes it with eng::takeProblems().
class Driver {
public:
    using Condition = std::function<bool()>;

    Driver();
    virtual ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// @name The engine's life
    /// The data folder, the credentials and the clock outlast a stop, as they do on a device.
    ///@{
    void startEngine(const DriverOptions& options = {});
    /// Starts the engine with an empty scene of design width 640, for tests without the game.
    void startStage(const DriverOptions& options = {});
    void stopEngine();
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return data_.path(); }
    ///@}

    /// @name Time
    ///@{
    void step(int ticks = 1);
    void wait(double seconds);
    /// Steps until the condition holds; throws Stuck, telling what is on the screen, when the game's seconds run out.
    void stepUntil(const Condition& condition, const std::string& what = "a condition", double seconds = 30);
    ///@}

    /// @name Looking
    ///@{
    [[nodiscard]] eng::Scene* scene() const { return eng::director().runningScene(); }
    /// The nodes of the running scene for which the test holds, in drawing order; hidden ones only if asked.
    [[nodiscard]] std::vector<eng::Node*> nodes(const std::function<bool(eng::Node&)>& test,
                                                bool hiddenToo = false) const;
    /// All shown nodes of a type.
    template <class T>
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> found;
        for (eng::Node* node : nodes([](eng::Node& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; }))
            found.push_back(static_cast<T*>(node));
        return found;
    }
    /// The topmost shown node of a type, or null.
    template <class T>
    [[nodiscard]] T* shown() const {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    template <class T>
    T* waitFor(double seconds = 30) {
        stepUntil([this] { return shown<T>() != nullptr; }, typeid(T).name(), seconds);
        return shown<T>();
    }
    /// The topmost shown node with that member name, or button with that handler name; null when there is none.
    [[nodiscard]] eng::Node* named(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* named(const std::string& name) const {
        return dynamic_cast<T*>(named(name));
    }
    /// The text of the shown label, digits, input or button of that name.
    [[nodiscard]] std::string textOf(const std::string& name) const;
    /// The texts that can be seen, in drawing order.
    [[nodiscard]] std::vector<std::string> texts() const;
    /// Whether one of them contains the text.
    [[nodiscard]] bool sees(const std::string& text) const;
    /// How many shown sprites and buttons have a picture whose name ends so.
    [[nodiscard]] int countPictures(const std::string& ending) const;
    void draw();
    void screenshot(const std::filesystem::path& file);
    ///@}

    /// @name Touching
    /// All through real touch dispatch, so whatever lies in the way takes the touch.
    ///@{
    /// Waits until such a node is shown inside the window, and taps its middle.
    void tap(const std::string& name);
    void tap(const eng::Node* node);
    /// Waits for the topmost label with exactly that text, and taps it.
    void tapText(const std::string& text);
    void tapAt(eng::Vec2 point);
    void hold(eng::Vec2 point, double seconds);
    /// Moves evenly, and rests before letting go, so that a list does not glide on.
    void drag(eng::Vec2 from, eng::Vec2 to, double seconds = 0.3);
    /// Taps the named input and types.
    void typeInto(const std::string& name, const std::string& text);
    /// Types into the input that has the keyboard.
    void type(const std::string& text);
    [[nodiscard]] static eng::Vec2 middleOf(const eng::Node* node);
    ///@}

    SteppedClock clock;
    RecordingAudio audio;
    MemoryCredentials credentials;

protected:
    /// Runs before each tick: the place to let a server catch up.
    virtual void beforeTick() {}

private:
    void tapWhenInSight(const std::function<eng::Node*()>& find, const std::string& what);

    TempFolder data_;
    NoHttp noHttp_;
    std::unique_ptr<eng::Renderer> renderer_;
    std::unique_ptr<eng::Fonts> fonts_;
    std::unique_ptr<eng::Engine> engine_;
};

} // namespace test
