/*
 * Drives the engine tick by tick on a stepped clock, and plays the user by searching the running
 * scene's nodes and sending touches and keys. Waits, taps and drags all come down to step(), which
 * moves the clock by a sixtieth of a second and then ticks the engine. Lookups walk the scene anew
 * on each call, and those by name or text take the last match, the one drawn on top. startEngine()
 * or startStage() has to come first, because step() and draw() use the engine without a check.
 */
#include "tests/support/Driver.h"

#include "engine/backend/Offscreen.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/DigitLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace test {
namespace {

constexpr int kTicksPerSecond = 60;
/// Long enough for a list to forget the speed of the finger.
constexpr int kRestingTicks = 12;

// Rounds to the nearest tick: 0.3 s gives 18, and less than half a tick, about 0.008 s, gives 0.
int ticksIn(double seconds) {
    return static_cast<int>(std::lround(seconds * kTicksPerSecond));
}

void collect(eng::Node& node, const std::function<bool(eng::Node&)>& test, bool hiddenToo,
             std::vector<eng::Node*>& found) {
    // Leaves out the whole branch, so a visible child of a hidden parent is not found either.
    if (!hiddenToo && !node.isVisible())
        return;
    if (test(node))
        found.push_back(&node);
    for (const auto& child : node.children())
        collect(*child, test, hiddenToo, found);
}

// Null for a node of neither type, which lets texts() pass this function as its node test.
const std::string* ownText(const eng::Node& node) {
    if (const auto* label = dynamic_cast<const eng::Label*>(&node))
        return &label->text();
    if (const auto* digits = dynamic_cast<const eng::DigitLabel*>(&node))
        return &digits->text();
    return nullptr;
}

// A node that still shows in part counts as seen; it must lie wholly outside some clipping
// ancestor to be left out.
bool isClippedAway(const eng::Node& node) {
    for (const eng::Node* above = node.parent(); above; above = above->parent())
        if (above->isClipping() && !above->windowBounds().intersects(node.windowBounds()))
            return true;
    return false;
}

eng::Node* last(const std::vector<eng::Node*>& nodes) {
    return nodes.empty() ? nullptr : nodes.back();
}

} // namespace

Driver::Driver() = default;

Driver::~Driver() {
    stopEngine();
}

void Driver::startEngine(const DriverOptions& options) {
    // A second start ends the running engine first, while the renderer and fonts that it points to
    // still exist.
    stopEngine();
    renderer_ = eng::makeOffscreenRenderer(options.pixels);
    fonts_ = eng::makeFonts();
    // The engine gets plain pointers to members of this driver and to the caller's HTTP client, so
    // these must outlive it.
    engine_ = std::make_unique<eng::Engine>(eng::Platform{.renderer = renderer_.get(),
                                                          .fonts = fonts_.get(),
                                                          .audio = &audio,
                                                          .http = options.http ? options.http : &noHttp_,
                                                          .credentials = &credentials,
                                                          .clock = &clock,
                                                          .packFolder = options.pack,
                                                          .writableFolder = data_.path(),
                                                          .seed = options.seed});
}

void Driver::startStage(const DriverOptions& options) {
    startEngine(options);
    eng::files().setSearchPaths({"Default"});
    eng::director().setFrameSize(options.pixels);
    eng::director().setDesign({640, 960}, eng::Fit::FixedWidth);
    eng::director().replaceScene(eng::Scene::create());
    step();
}

void Driver::stopEngine() {
    // The engine goes before the fonts and the renderer that it points to. Problems are taken
    // last, so that those reported during the teardown count too.
    engine_.reset();
    fonts_.reset();
    renderer_.reset();
    for (const std::string& problem : eng::takeProblems())
        ADD_FAILURE() << problem;
}

void Driver::step(int ticks) {
    for (; ticks > 0; --ticks) {
        // The hook still sees the time of the previous tick; the clock moves after it.
        beforeTick();
        clock.advance(1.0 / kTicksPerSecond);
        engine_->tick();
    }
}

void Driver::wait(double seconds) {
    step(ticksIn(seconds));
}

void Driver::stepUntil(const Condition& condition, const std::string& what, double seconds) {
    // The condition is tested before the first step and again after the last: 30 s allow 1800
    // ticks and 1801 tests, and 0 s tests once without a step.
    for (int left = ticksIn(seconds); !condition(); --left) {
        if (left == 0)
            throw Stuck(fmt::format("waited {} s for {}; the screen shows {}", seconds, what, texts()));
        step();
    }
}

std::vector<eng::Node*> Driver::nodes(const std::function<bool(eng::Node&)>& test, bool hiddenToo) const {
    std::vector<eng::Node*> found;
    if (scene())
        collect(*scene(), test, hiddenToo, found);
    return found;
}

eng::Node* Driver::named(const std::string& name) const {
    return last(nodes([&name](eng::Node& node) {
        const auto* button = dynamic_cast<eng::Button*>(&node);
        return node.name() == name || (button && button->handlerName() == name);
    }));
}

std::string Driver::textOf(const std::string& name) const {
    eng::Node* node = named(name);
    if (const auto* input = dynamic_cast<eng::TextInput*>(node))
        return input->text();
    // A button's text is in its caption, which may be null. A node that was not found passes both
    // casts as null and ends in the throw below.
    if (auto* button = dynamic_cast<eng::Button*>(node))
        node = button->caption();
    if (const std::string* text = node ? ownText(*node) : nullptr)
        return *text;
    throw Stuck(fmt::format("no text named \"{}\" is shown; the screen shows {}", name, texts()));
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const eng::Node* node : nodes(ownText))
        if (!ownText(*node)->empty() && node->opacity() > 0 && !isClippedAway(*node))
            found.push_back(*ownText(*node));
    return found;
}

bool Driver::sees(const std::string& text) const {
    const auto seen = texts();
    return std::any_of(seen.begin(), seen.end(),
                       [&text](const auto& one) { return one.find(text) != std::string::npos; });
}

int Driver::countPictures(const std::string& ending) const {
    const auto matches = [&ending](eng::Node& node) {
        const auto* sprite = dynamic_cast<eng::Sprite*>(&node);
        const auto* button = dynamic_cast<eng::Button*>(&node);
        return (sprite && sprite->pictureName().ends_with(ending)) ||
               (button && button->pictureName().ends_with(ending));
    };
    return static_cast<int>(nodes(matches).size());
}

void Driver::draw() {
    engine_->draw();
}

void Driver::screenshot(const std::filesystem::path& file) {
    if (!renderer_->drawToPng(
            renderer_->outputSize(), [this] { draw(); }, file))
        throw Stuck("cannot write " + file.string());
}

eng::Vec2 Driver::middleOf(const eng::Node* node) {
    if (!node)
        throw Stuck("the node to touch is not there");
    return node->windowBounds().middle();
}

// Looks the node up again on every tick, as it may move or be replaced while the game runs. No
// tick passes between the last test and the tap, so the tap gets the node that was in sight.
void Driver::tapWhenInSight(const std::function<eng::Node*()>& find, const std::string& what) {
    const eng::Rect window({}, eng::director().windowSize());
    const auto inSight = [&] {
        const eng::Node* node = find();
        return node && window.contains(middleOf(node));
    };
    stepUntil(inSight, what);
    tap(find());
}

void Driver::tap(const std::string& name) {
    tapWhenInSight([&] { return named(name); }, "a node named \"" + name + '"');
}

// Does not wait: the node is touched where it is now, and null throws Stuck.
void Driver::tap(const eng::Node* node) {
    tapAt(middleOf(node));
}

void Driver::tapText(const std::string& text) {
    // The whole text must match, whereas sees() accepts a part of it.
    const auto reads = [&text](eng::Node& node) {
        return ownText(node) && *ownText(node) == text && !isClippedAway(node);
    };
    tapWhenInSight([&] { return last(nodes(reads)); }, "the text \"" + text + '"');
}

void Driver::tapAt(eng::Vec2 point) {
    // One tick lies between press and release.
    hold(point, 1.0 / kTicksPerSecond);
}

void Driver::hold(eng::Vec2 point, double seconds) {
    eng::touches().press(point);
    wait(seconds);
    eng::touches().release(point);
    // Lets the engine run once after the release, before the caller looks at the result.
    step();
}

void Driver::drag(eng::Vec2 from, eng::Vec2 to, double seconds) {
    eng::touches().press(from);
    // At least one tick, so that the division below is never by zero. By default there are 18
    // moves: the ninth is halfway and the last is exactly at the end point.
    const int ticks = std::max(ticksIn(seconds), 1);
    for (int i = 1; i <= ticks; ++i) {
        step();
        eng::touches().move(eng::mix(from, to, static_cast<float>(i) / static_cast<float>(ticks)));
    }
    step(kRestingTicks);
    eng::touches().release(to);
    step();
}

void Driver::typeInto(const std::string& name, const std::string& text) {
    tap(name);
    type(text);
}

void Driver::type(const std::string& text) {
    // Typing needs a focused input, so typeInto() throws here when its tap did not give one the
    // keyboard.
    if (!eng::keyboard().focused())
        throw Stuck("no input has the keyboard");
    eng::keyboard().type(text);
    step();
}

} // namespace test
