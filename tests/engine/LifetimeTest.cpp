/*
 * Checks how long objects live and who hears of what, with `Weak` references and a destructor that
 * logs as the witnesses. Objects survive the tick that created them, and a screen may close itself
 * from inside a callback without being destroyed under its own feet. The later tests cover
 * services across an engine restart, the order and removal of notification observers, and the
 * insertion order of `Dictionary`.
 */
#include "engine/core/Dictionary.h"
#include "engine/core/Notifications.h"
#include "engine/core/Service.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/TableView.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

using Lifetime = Stage;

/// A screen that can be made to close itself from each kind of dispatcher, and then goes on using its members.
class ClosingScreen : public Layer, public TableSource {
public:
    explicit ClosingScreen(Events& events) : events_(events) {}
    ~ClosingScreen() override { events_.emplace_back("destroyed"); }

    void close() {
        // This may give up the last lasting reference to the screen. The next line still reads
        // `events_`, so destruction has to wait until the calling dispatcher is done; "carried on"
        // must come before "destroyed".
        removeFromParent();
        events_.emplace_back("carried on");
    }
    // Three cells of 100 fill the 300 high table exactly, so a tap at (50, 250) lands on the top
    // one.
    int cellCount() override { return 3; }
    Size cellSize(int) override { return {200, 100}; }
    void fillCell(TableCell&, int) override {}
    void onCellTouched(TableCell&) override { close(); }

private:
    Events& events_;
};

struct Stillborn : Object {
    // An object whose `init` fails is not handed out: `create` returns null for it.
    bool init() override { return false; }
};

} // namespace

TEST_F(Lifetime, ACreatedObjectLastsToTheEndOfTheTickUnlessKept) {
    const Weak<Node> loose = Node::create();
    Ref<Node> kept = Node::create();
    const Weak<Node> watched = kept;
    // Only `kept` owns this child once the tick is over, so it shows whether ownership passes down
    // the tree.
    const Weak<Node> child = kept->addChild(Node::create());
    EXPECT_TRUE(loose);

    step();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(child);

    // Dropping the last reference destroys the node and its child right away, with no further
    // step.
    kept = nullptr;
    EXPECT_FALSE(watched);
    EXPECT_FALSE(child);
    EXPECT_EQ(create<Stillborn>(), nullptr);
}

TEST_F(Lifetime, AScreenOutlivesTheCallThatClosesIt) {
    pack.write("blink", R"({"timelines": {"once": {"duration": 0.1}}})");
    // The step ends the tick that created the screen. Without it, that tick's own hold on new
    // objects could keep the screen alive and hide a premature destruction.
    const auto tapSoon = [this] { step(), tapAt({50, 250}); };
    const std::map<std::string, std::function<void(ClosingScreen*)>> ways{
        {"button",
         [&](auto* screen) {
             addButton(screen, {50, 250}, [screen] { screen->close(); }), tapSoon();
         }},
        {"list",
         [&](auto* screen) {
             // The screen is both the table's parent and its source, so closing it takes away the
             // table that is still delivering the touch.
             screen->addChild(TableView::create(screen, {200, 300})), tapSoon();
         }},
        {"timer", [](auto* screen) { screen->scheduleOnce(&ClosingScreen::close, 0.1F); }},
        {"action of a child",
         [](auto* screen) {
             screen->addChild(Node::create())->runSequence({act::delay(0.1F), act::call([screen] {
                                                                screen->close();
                                                            })});
         }},
        {"timeline of a child",
         [](auto* screen) {
             screen->addChild(LayoutReader().read("blink"))->play("once", [screen] { screen->close(); });
         }},
        {"notification",
         [this](auto* screen) {
             notifications().observe("news", screen, &ClosingScreen::close);
             step();
             // Posted twice with no step between. The first post closes the screen and the second
             // must not reach it, since "carried on" is expected only once.
             notifications().post("news");
             notifications().post("news");
         }},
    };
    for (const auto& [way, arrange] : ways) {
        // The previous screen has already left the scene by now, so each way starts without it and
        // can use the same touch point.
        arrange(scene()->addChild(create<ClosingScreen>(events)));
        wait(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("carried on", "destroyed")) << way;
    }
}

TEST_F(Lifetime, ServicesEndWithTheEngineAndStartAfresh) {
    struct Counter : Object {
        int count = 0;
    };
    service<Counter>().count = 5;
    // A weak reference, because the service is expected to be gone after the restart; asking for
    // it again makes a new one with a count of 0.
    const Weak<Counter> first = &service<Counter>();
    startStage();
    EXPECT_FALSE(first);
    EXPECT_EQ(service<Counter>().count, 0);
}

TEST_F(Lifetime, ObserversAreToldInOrderAndNotOnceForgotten) {
    const Ref<Node> first = Node::create();
    const Ref<Node> second = Node::create();
    notifications().observe("news", first.get(), note("replaced"));
    // The same observer and name as the line before, so this callback takes the place of
    // "replaced". A post without a number arrives as an empty `Note`, hence `value_or`.
    notifications().observe("news", first.get(), [&](Note id) {
        events.push_back("first " + std::to_string(id.value_or(0)));
        if (id == 2)
            notifications().forget("news", second);
    });
    notifications().observe("news", second.get(), note("second"));
    notifications().post("news", 1);
    notifications().post("other");
    notifications().post("news", 2);
    // The second post removes `second` while the post is still going round, and `second` must miss
    // that very post, not just later ones.
    EXPECT_THAT(events, ElementsAre("first 1", "second", "first 2"));
}

TEST(Dictionary, KeepsTheOrderOfInsertion) {
    // Setting 9 again changes its value but not its place. Key 2 was erased, so it returns at the
    // end: 9, 5, 2. Reading a missing key gives a default value.
    Dictionary<int, char> letters;
    for (const auto& [key, value] : {std::pair{9, 'a'}, {2, 'b'}, {5, 'c'}, {9, 'd'}})
        letters.set(key, value);
    letters.erase(2);
    letters.set(2, 'e');
    EXPECT_THAT(std::vector(letters.begin(), letters.end()),
                ElementsAre(std::pair{9, 'd'}, std::pair{5, 'c'}, std::pair{2, 'e'}));
    EXPECT_EQ(letters.get(5), 'c');
    EXPECT_EQ(letters.get(7), '\0');
}
