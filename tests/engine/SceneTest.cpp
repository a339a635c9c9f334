/*
 * Runs a scene through single ticks and compares the exact order of what its nodes report. Witness
 * nodes write their entering, leaving and drawing into the fixture's event list, and takeEvents
 * empties that list so that the next check sees only later entries. Pushing, popping and replacing
 * scenes take hold at the next tick, so a step comes between such a call and its check.
 */
#include "engine/render/Canvas.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

using Scenes = Stage;

struct TallScenes : Stage {
    TallScenes() : Stage({1080, 1920}) {}
};

class Witness : public Node {
public:
    Witness(Events& events, const std::string& name) : events_(events) { setName(name); }

private:
    void onEnter() override { events_.push_back(name() + " entered"); }
    void onEnterFinished() override { events_.push_back(name() + " finished"); }
    void onExit() override { events_.push_back(name() + " left"); }
    void draw(Canvas&, const Pen& pen) override { events_.push_back(name() + " " + std::to_string(pen.tint.a)); }

    Events& events_;
};

} // namespace

TEST_F(Scenes, ANodeEntersWhenAddedAndAgainWhenUncovered) {
    auto* parent = create<Witness>(events, "parent");
    parent->addChild(create<Witness>(events, "child"));
    scene()->addChild(parent);
    const Events entering{"parent entered", "child entered", "parent finished", "child finished"};
    EXPECT_EQ(takeEvents(), entering);

    Scene* below = scene();
    director().pushScene(Scene::create());
    EXPECT_EQ(scene(), below) << "not before the next tick";
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("child left", "parent left"));

    // Two pops fall before a single tick, yet the bottom scene stays and enters just once: the
    // list equals one round of entering.
    director().popScene();
    director().popScene();
    step();
    EXPECT_EQ(takeEvents(), entering);
    scene()->removeAllChildren();
}

TEST_F(Scenes, ACoveredSceneStandsStillButCanBeChanged) {
    auto* button = addButton(scene(), {100, 100}, note("tap"));
    button->scheduleOnce("later", 0.5F, note("timer"));
    director().pushScene(Scene::create());
    step();
    // The action is added while the scene is covered and the timer before that. Neither advances
    // in the two covered seconds; both count from the pop, so 0.2 comes before 0.5.
    button->runSequence({act::delay(0.2F), act::call(note("action"))});
    tapAt({100, 100});
    wait(2);
    EXPECT_THAT(events, IsEmpty());

    director().popScene();
    wait(1);
    tapAt({100, 100});
    EXPECT_THAT(events, ElementsAre("action", "timer", "tap"));
}

TEST_F(Scenes, AReplacedSceneGoesAndItsSurvivorsAreStopped) {
    const Weak<Scene> old = scene();
    // The Ref keeps this node alive when its scene is destroyed. Its timer is gone all the same,
    // so adding it to the new scene brings no pulse.
    const Ref<Node> survivor = scene()->addChild(Node::create());
    survivor->schedule("pulse", 0, note("pulse"));
    director().replaceScene(Scene::create());
    step();
    EXPECT_FALSE(old);
    scene()->addChild(survivor);
    step(3);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Scenes, DrawsByZThenByAgeAndHandsOpacityDown) {
    auto* parent = scene()->addChild(create<Witness>(events, "parent"));
    parent->setOpacity(100);
    auto* raised = parent->addChild(create<Witness>(events, "raised"));
    parent->addChild(create<Witness>(events, "old"));
    parent->addChild(create<Witness>(events, "new"));
    parent->addChild(create<Witness>(events, "behind"), -1);
    parent->addChild(create<Witness>(events, "hidden"))->setVisible(false);
    raised->setZ(888);
    // The layer's colour has alpha 0 but its opacity is untouched, so its child still draws at
    // 255.
    scene()->addChild(ColorLayer::create({0, 0, 0, 0}))->addChild(create<Witness>(events, "on a clear layer"));
    takeEvents();
    draw();
    EXPECT_THAT(takeEvents(),
                ElementsAre("behind 100", "parent 100", "old 100", "new 100", "raised 100", "on a clear layer 255"));

    parent->removeChild(parent->find("old"));
    parent->find("new")->setZ(-1);
    parent->addChild(create<Witness>(events, "newest"), 888);
    takeEvents();
    draw();
    EXPECT_THAT(takeEvents(),
                ElementsAre("behind 100", "new 100", "parent 100", "raised 100", "newest 100", "on a clear layer 255"));
    scene()->removeAllChildren();
}

TEST_F(Scenes, NodesScaleAndTurnClockwiseAboutTheirAnchor) {
    auto* node = scene()->addAt(Node::create(), {300, 200});
    node->setSize({40, 20});
    node->setAnchor({0.5F, 0.5F});
    node->setScale(2);
    node->setRotation(90);
    // The anchor is local (20, 10), so (40, 10) lies 20 to its right; doubled to 40 and turned
    // clockwise this points down: 200 - 40 = 160.
    EXPECT_LT(distance(node->toWindow({40, 10}), {300, 160}), 1e-3);
    EXPECT_LT(distance(node->toLocal({320, 200}), {20, 20}), 1e-3);

    node->setRotation(0);
    node->setRotationY(180);
    EXPECT_LT(distance(node->toWindow({40, 10}), {260, 200}), 1e-3);

    node->setScale(0);
    EXPECT_FALSE(node->isHit({300, 200}));
}

TEST_F(TallScenes, TheDesignHangsFromTheTopWhileTouchesStayInTheWindow) {
    // The width sets the scale, 1080 / 640 = 1.6875. The window is then 1920 / 1.6875 = 1137.78
    // units high, 177.78 more than the design's 960.
    EXPECT_NEAR(director().screenOffset(), 177.78, 0.01);
    addButton(scene(), {320, 930}, note("tap"));
    tapAt({320, 930});
    EXPECT_THAT(events, IsEmpty());
    tapAt(director().toPixels().inverse().apply(Vec2(540, 50)));
    EXPECT_THAT(events, ElementsAre("tap"));
}

TEST_F(TallScenes, ShowingAllLeavesBarsThatClicksAllowFor) {
    director().setDesign({640, 960}, Fit::ShowAll);
    EXPECT_EQ(director().screenOffset(), 0);
    // ShowAll takes the smaller of 1080 / 640 and 1920 / 960. The design becomes 1620 pixels high,
    // leaving bars of 150; pixels count downwards, so its bottom is at 1770.
    EXPECT_EQ(director().toPixels().apply(Vec2(0, 0)), Vec2(0, 1770));
    EXPECT_EQ(director().toPixels().apply(Vec2(640, 960)), Vec2(1080, 150));
}
