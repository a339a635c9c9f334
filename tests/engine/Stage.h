#pragma once

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// An engine with an empty scene, on a pack that each test writes for itself.
class Stage : public testing::Test, public test::Driver {
protected:
    explicit Stage(eng::Size pixels = {640, 960}) { startStage({.pixels = pixels, .pack = pack.path()}); }
    ~Stage() override { stopEngine(); }

    /// Puts a picture of that size into the pack.
    void addPicture(const std::string& name, eng::Size size) {
        eng::director().renderToPng({{}, size}, pack.write(name, ""));
    }

    static eng::Button* addButton(eng::Node* parent, eng::Vec2 at, eng::Callback handler) {
        auto* button = parent->addAt(eng::create<eng::Button>(), at);
        button->stretch({100, 60});
        button->setHandler([handler = std::move(handler)](eng::Button*) { handler(); });
        return button;
    }

    /// A function that notes an event.
    eng::Callback note(std::string event) {
        return [this, event = std::move(event)] { events.push_back(event); };
    }
    Events takeEvents() { return std::exchange(events, {}); }

    test::TempFolder pack;
    Events events;
};

namespace eng {
inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
} // namespace eng
