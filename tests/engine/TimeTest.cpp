/*
 * Checks timers and actions by counting what happens in an exact number of ticks, sixty to a
 * second. Timers call methods of a Ticker or note an event, actions change a node's properties,
 * and both are driven by the same step and wait calls. The expected counts therefore follow from
 * dividing the time passed by the interval.
 */
#include "engine/core/Random.h"
#include "tests/engine/Stage.h"

using namespace eng;

namespace {

using Timers = Stage;
using Actions = Stage;

struct Ticker : Node {
    void count() { ++calls; }
    // Takes itself off the schedule from inside its own call, so the scheduler must cope with a
    // timer that vanishes while it runs.
    void countTwice() {
        if (++calls == 2)
            unschedule(&Ticker::countTwice);
    }
    void again(float seconds) {
        waited.push_back(seconds);
        scheduleOnce(&Ticker::again, 0.5F);
    }

    int calls = 0;
    std::vector<float> waited;
};

} // namespace

TEST_F(Timers, FireOnTheExactTickAndAreNotDoubled) {
    auto* ticker = scene()->addChild(create<Ticker>());
    ticker->schedule(&Ticker::count, 0.05F);
    // Scheduling the same method again must not add a second timer. At 3 ticks per 0.05 seconds,
    // 60 ticks give 20 calls; two timers would give 40.
    ticker->schedule(&Ticker::count, 0.05F);
    step(2);
    EXPECT_EQ(ticker->calls, 0);
    step(58);
    EXPECT_EQ(ticker->calls, 20);
}

TEST_F(Timers, MayStopOrRestartThemselves) {
    auto* ticker = scene()->addChild(create<Ticker>());
    ticker->schedule(&Ticker::countTwice);
    ticker->scheduleOnce(&Ticker::again, 0.25F);
    wait(1);
    EXPECT_EQ(ticker->calls, 2);
    // The calls come at 0.25 and 0.75 seconds; the next would be due at 1.25, after the wait.
    EXPECT_THAT(ticker->waited, testing::Pointwise(testing::FloatNear(1e-4F), {0.25F, 0.5F}));
}

TEST_F(Timers, NeverCatchUpAndFollowTheTimeScaleAndThePause) {
    auto* ticker = scene()->addChild(create<Ticker>());
    ticker->schedule(&Ticker::count, 0.1F);
    scheduler().setTimeScale(100);
    // One tick now lasts 100 / 60 = 1.67 seconds, room for sixteen intervals of 0.1, but the timer
    // fires once and the rest is dropped.
    step();
    EXPECT_EQ(ticker->calls, 1);

    scheduler().setTimeScale(0.5F);
    ticker->run(act::moveBy(1, {100, 0}));
    wait(1);
    // At half speed one second counts as 0.5, which adds five calls to the first and takes the
    // move halfway.
    EXPECT_EQ(ticker->calls, 6);
    EXPECT_NEAR(ticker->x(), 50, 0.01);

    director().setPaused(true);
    wait(1);
    EXPECT_EQ(ticker->calls, 6);
}

TEST_F(Timers, BelongToTheirOwnerAloneEvenAtTheAddressOfOneGone) {
    auto* first = scene()->addChild(create<Ticker>());
    auto* second = scene()->addChild(create<Ticker>());
    first->schedule(&Ticker::count);
    second->schedule(&Ticker::count);
    first->unschedule(&Ticker::count);
    step();
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 1);
    EXPECT_FALSE(first->isScheduled(&Ticker::count));
    EXPECT_TRUE(second->isScheduled(&Ticker::count));

    // Gone without a cleanup, its timer is still listed when another ticker is likely to take its place.
    second->removeFromParent(false);
    auto* newcomer = scene()->addChild(create<Ticker>());
    EXPECT_FALSE(newcomer->isScheduled(&Ticker::count));
    newcomer->schedule(&Ticker::count);
    newcomer->scheduleOnce(&Ticker::again, 0);
    step(2);
    EXPECT_EQ(newcomer->calls, 2);
    // The call with no delay schedules the next one 0.5 seconds later, far beyond these two ticks,
    // so just one wait is recorded.
    EXPECT_EQ(newcomer->waited.size(), 1U);
    newcomer->unscheduleAll();
    step();
    EXPECT_EQ(newcomer->calls, 2);
}

TEST_F(Timers, RunForObjectsInNoSceneUntilTheyGo) {
    Ref<Ticker> loner = makeRef<Ticker>();
    scheduler().every(0.5F, loner.get(), &Ticker::count);
    scheduler().start(loner, "named", {0.75F, true}, [this](float) { events.emplace_back("fired"); });
    director().replaceScene(Scene::create());
    wait(1);
    EXPECT_EQ(loner->calls, 2);
    // This drops the reference that kept the object alive. Its timers must end with it, without
    // being unscheduled.
    loner = nullptr;
    wait(2);
    EXPECT_THAT(events, ElementsAre("fired"));
}

TEST_F(Actions, EndExactlyOnTheirGoalsAndRunWhileHidden) {
    auto* node = scene()->addAt(Node::create(), {10, 10});
    node->setVisible(false);
    node->setRotation(350);
    node->runSequence({act::moveTo(0.1F, {110, 10}),
                       act::together({act::scaleTo(0.2F, 3).eased(Ease::BackOut), act::fadeOut(0.1F),
                                      act::rotateTo(0.1F, 10), act::curveTo(0.2F, {0, 500}, {500, 0}, {7, 9})}),
                       act::call(note("done"))});
    step(3);
    EXPECT_NEAR(node->x(), 60, 0.01);
    // The move takes 6 ticks and the longest action of the group 12. After 3 + 14 = 17 the
    // sequence is one tick short.
    step(14);
    EXPECT_THAT(events, IsEmpty());
    step();
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(node->position(), Vec2(7, 9));
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(node->opacity(), 0);
    // The turn from 350 to 10 goes the short way, 20 degrees on, and the angle is not wrapped
    // afterwards.
    EXPECT_EQ(node->rotation(), 370);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RepeatWithoutDriftAndStopWhenToldTo) {
    auto* node = scene()->addChild(Node::create());
    int rounds = 0;
    int everyTick = 0;
    node->run(act::forever(act::sequence({act::moveBy(0.07F, {1, 0}), act::call([&] { ++rounds; })})), 5);
    node->run(act::forever(act::call([&] { ++everyTick; })), 6);
    node->run(act::repeat(act::moveBy(0.1F, {0, 10}), 3));
    wait(7);
    // A round of 0.07 seconds is 4.2 ticks. The excess must pass to the next round: rounding up to
    // 5 ticks would give 420 / 5 = 84 rounds.
    EXPECT_EQ(rounds, 100);
    EXPECT_NEAR(everyTick, 420, 1);
    EXPECT_LT(distance(node->position(), {100, 30}), 0.01);

    node->stopAction(5);
    wait(1);
    EXPECT_EQ(rounds, 100);
    // The endless actions hold references to this function's counters, so they must not run after
    // it returns.
    node->stopActions();
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, RemovingWithCleanupEndsThemAndWithoutItOnlyPausesThem) {
    for (const bool cleanup : {true, false}) {
        // The Ref keeps the node alive while it is out of the scene. The action belongs to its
        // child, so the cleanup has to reach down the tree.
        const Ref<Node> node = scene()->addChild(Node::create());
        node->addChild(Node::create())->runSequence({act::delay(0.5F), act::call(note("ran"))});
        node->removeFromParent(cleanup);
        wait(1);
        scene()->addChild(node);
        wait(1);
        EXPECT_EQ(takeEvents().size(), cleanup ? 0U : 1U);
    }
}

TEST(Random, GivesTheSequenceOfLrand48) {
    Random generator(12345);
    srand48(12345);
    // Each number derives from the one before, so the first difference ends the test.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(generator.next(), lrand48());
}
