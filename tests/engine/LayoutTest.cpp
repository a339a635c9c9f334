/*
 * Exercises reading scene layouts from JSON text and playing the timelines they declare. A test
 * writes a file into `pack`, reads it with a `LayoutReader`, and then checks the resulting nodes,
 * the order of callbacks gathered in the fixture's `events`, or the reports that `takeProblems`
 * hands over. `Panel` stands for a class that a layout names and binds itself to, while
 * `readAnimated` supplies the unit that the two timeline tests share.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

class Panel : public Layer {
public:
    explicit Panel(Events& events) : events_(events) {}

    bool init() override { return events_.emplace_back("init"), true; }
    void bind(Binder& layout) override {
        events_.emplace_back("bind");
        layout.member("title", title);
        // The numbers in the pattern start at 1, so "slot1" lands in `slots[0]` and "slot2" in
        // `slots[1]`.
        layout.members("slot%d", slots);
        layout.button("ok", this, [this](Node* sender) { events_.push_back("ok " + std::to_string(sender->tag())); });
    }
    // The reader calls this before it returns the panel, so there is no parent yet and the plain
    // "loaded" is expected.
    void onLoaded() override { events_.emplace_back(parent() ? "loaded with a parent" : "loaded"); }

    Ref<Label> title;
    std::array<Ref<Node>, 2> slots;

private:
    Events& events_;
};

struct Layouts : Stage {
    LayoutReader panelReader() {
        // Ties the "class" named in a layout's JSON to a factory, for this one reader only.
        return LayoutReader().loader("panel", [this] { return makeRef<Panel>(events); });
    }

    // Keyframes are `[time, value]`, with an optional easing name third. "idle" names itself as
    // next and so loops, "hit" falls back to "idle", and "die" names nothing and therefore stops.
    // "move" is relative to the node's place in the layout, whereas "opacity" is absolute.
    Node* readAnimated() {
        pack.write("unit", R"({"autoplay": "idle", "children": [{"member": "body", "at": [10, 20], "opacity": 200}],
            "timelines": {
                "idle": {"duration": 1, "next": "idle", "tracks": {"body": {"scale": [[0, 1], [0.5, [3, 2]], [1, 1]]}}},
                "hit": {"duration": 0.5, "next": "idle",
                        "tracks": {"body": {"move": [[0, [100, 0]], [0.5, [0, 0]]], "visible": [[0, true], [0.25, false]]}}},
                "die": {"duration": 0.5, "tracks": {"body": {"opacity": [[0, 100], [0.5, 0, "in"]]}}}}})");
        return scene()->addChild(LayoutReader().read("unit"));
    }
};

} // namespace

TEST_F(Layouts, ALayerIsInitialisedThenBoundThenToldWithEveryMemberTranslated) {
    pack.write("panel", R"({"class": "panel", "children": [
        {"type": "label", "member": "title", "text": "Hi", "fontSize": 30, "color": "#102030", "rotation": 5, "tag": 7},
        {"member": "slot1", "children": [{"member": "slot2", "at": [3, 4], "scale": [2, 3]}, {"member": "unbound"}]},
        {"type": "button", "handler": "ok", "size": [100, 50], "at": [200, 200], "tag": 9}]})");
    LayoutReader::setTranslator([this](const std::string& member, Node&) { events.push_back(member); });
    // `Panel` does not ask for "unbound"; the callback given to `owner` claims it, so one layout
    // can serve two binders.
    Ref<Node> ownersMember;
    auto* panel =
        panelReader().owner([&](Binder& layout) { layout.member("unbound", ownersMember); }).read<Panel>("panel");
    scene()->addChild(panel);
    tap("ok");

    // Members reach the translator in file order, a parent before its child, and before `bind`
    // runs. The button has no member name, so it shows up only through its handler, with its own
    // tag.
    EXPECT_THAT(events, ElementsAre("init", "title", "slot1", "slot2", "unbound", "bind", "loaded", "ok 9"));
    EXPECT_EQ(panel->title->fontSize(), 30);
    EXPECT_EQ(panel->title->color(), Color(0x10, 0x20, 0x30));
    EXPECT_EQ(panel->title->tag(), 7);
    EXPECT_EQ(panel->slots[1]->scaleY(), 3);
    EXPECT_EQ(ownersMember->parent(), panel->slots[0].get());
    EXPECT_EQ(LayoutReader().read<Panel>("panel"), nullptr) << "loaders belong to one reader";
}

TEST_F(Layouts, WhatALayoutLacksIsReportedAndHarmless) {
    pack.write("panel", R"({"class": "panel", "children": [{"member": "title"}, {"member": "slot1"}]})");
    // "title" exists but is a plain node, not a label, so it is reported as lacking. The member
    // must still be usable afterwards, which this call tries.
    panelReader().read<Panel>("panel")->title->setText("never shown");
    EXPECT_THAT(takeProblems(), testing::UnorderedElementsAre(HasSubstr("title"), HasSubstr("slot2"), HasSubstr("ok")));
}

TEST_F(Layouts, ADamagedFileGivesOneReportAndNothing) {
    for (const char* text :
         {"", "[1]", R"({"at": "here"})", R"({"children": [5]})", R"({"children": [{"type": "teapot"}]})",
          R"({"color": "red"})", R"({"timelines": {"a": {"tracks": {"nobody": {}}}}})",
          R"({"timelines": {"a": {"tracks": {"root": {"scale": [[0, "big"]]}}}}})",
          R"({"timelines": {"a": {"tracks": {"root": {"spin": []}}}}})"}) {
        pack.write("bad", text);
        // The texts all go under the same name, so without this the reader would serve what it
        // parsed for the previous one.
        LayoutReader::dropCache();
        // The second time from what was parsed the first.
        for (int time = 1; time <= 2; ++time) {
            EXPECT_EQ(LayoutReader().read("bad"), nullptr) << text;
            EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("bad"))) << text;
        }
    }
    // A layout that includes itself still loads: the inner inclusion is reported once and left
    // out, while an absent file gives null.
    pack.write("ouroboros", R"({"children": [{"type": "layout", "file": "ouroboros"}]})");
    EXPECT_NE(LayoutReader().read("ouroboros"), nullptr);
    EXPECT_EQ(LayoutReader().read("absent"), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("ouroboros"), HasSubstr("absent")));
}

TEST_F(Layouts, TimelinesPlayOnLoadChainAndRestoreWhatTheLastOneChanged) {
    Node* unit = readAnimated();
    Node* body = unit->find("body");
    unit->timelines()->setOnFinished([this](const std::string& name) { events.push_back(name); });
    // One full second of "idle" ends and a second round is 0.25 in, halfway from scale 1 to scale
    // 3, hence 2.
    wait(1.25);
    EXPECT_NEAR(body->scaleX(), 2, 0.01);

    // This rotation belongs to no timeline, so switching timelines must leave it running to its
    // full 90 degrees.
    body->run(act::rotateBy(0.5F, 90));
    unit->play("hit", note("done"));
    // "hit" has no scale track, so the scale that "idle" had changed goes back to the layout's
    // value at once. The x position is 10 + 100.
    EXPECT_EQ(body->scaleX(), 1);
    EXPECT_EQ(body->position(), Vec2(110, 20));
    wait(0.3);
    EXPECT_FALSE(body->isVisible());
    wait(0.2);
    // "hit" hid the body at 0.25 and ended at 0.5; "idle" has no visibility track, so the change
    // is undone.
    EXPECT_TRUE(body->isVisible());
    EXPECT_EQ(body->rotation(), 90);
    EXPECT_EQ(unit->timelines()->playing(), "idle");
    // The round of "idle" that was cut short is not reported. For "hit", the general listener
    // hears first and the callback given to `play` second.
    EXPECT_THAT(events, ElementsAre("idle", "hit", "done"));
}

TEST_F(Layouts, ATimelineTweensInAndAnInterruptedOneNeverReports) {
    Node* unit = readAnimated();
    unit->play("hit", note("interrupted"));
    // The 0.5 is a tween from the present state to the first keyframe, before the timeline's own
    // time starts. After 0.25 the opacity is halfway from 200 to 100, so 150.
    unit->play("die", 0.5F);
    wait(0.25);
    EXPECT_EQ(unit->find("body")->opacity(), 150);
    wait(0.5);
    // The tween took 0.25 more, leaving "die" 0.25 into its 0.5. The "in" easing turns progress
    // 0.5 into 0.25, so the opacity is 100 - 25 = 75.
    EXPECT_EQ(unit->find("body")->opacity(), 75);
    wait(2);
    EXPECT_EQ(unit->timelines()->playing(), "");

    // An unknown timeline is reported, yet its callback still fires, so a game waiting on it does
    // not hang.
    unit->play("unknown", note("goes on"));
    step();
    EXPECT_THAT(events, ElementsAre("goes on"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("unknown")));
}
