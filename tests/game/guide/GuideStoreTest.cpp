/*
 * Tests how GuideMgr records finished steps, for which account, and which of them it reports to
 * the server. Steps are changed through the manager, then read back in two ways: stepDone() gives
 * the client's record, reported() the requests sent. The two can differ, since a step may be
 * recorded without being reported.
 */
#include "CData.h"
#include "guide/GuideMgr.h"
#include "tests/support/Game.h"

namespace {

using testing::ElementsAre;

class GuideStoreTest : public test::Game {
protected:
    /// Logged in, with no step done.
    void SetUp() override {
        launchToLogin();
        logIn();
    }
    static GuideMgr& guide() { return *GuideMgr::GetInstance(); }
    std::vector<int> reported() {
        // Waits for requests still under way, so that the list is complete; it keeps the order of
        // sending.
        settle();
        std::vector<int> steps;
        for (const JsonView& body : requests(cmd::kGuideStep))
            steps.push_back(body["guideId"].asInt());
        return steps;
    }
};

TEST_F(GuideStoreTest, StepsBelongToTheAccountAndOnlyDoneOnesAreReported) {
    // The second argument marks a step done (1) or not done (0), the third asks for a report.
    // Undoing is not reported even when asked for, so 2000 appears once.
    guide().setGuideIdState(2000, 1, true);
    guide().setGuideIdState(2001, 1, false);
    guide().setGuideIdState(2000, 0, true);
    EXPECT_THAT(reported(), ElementsAre(2000));
    EXPECT_EQ(guide().getCurGuideId(), 2000);
    EXPECT_TRUE(stepDone(2001) && !stepDone(2000));

    // Another account on the same device must not inherit the steps.
    gameData().setUserId(gameData().getUserId() + 1);
    EXPECT_FALSE(stepDone(2001));
}

TEST_F(GuideStoreTest, TheServersProgressMarksEverythingBeforeIt) {
    // The step named by the server is itself still to do: 4004 counts as done, 4005 does not.
    // Nothing is sent back.
    guide().setHasGuideID(4005);
    for (const int step : {1000, 1004, 2005, 3006, 4004})
        EXPECT_TRUE(stepDone(step)) << step;
    for (const int step : {4005, 4013, 5013, 6004, 20001})
        EXPECT_FALSE(stepDone(step)) << step;
    EXPECT_TRUE(reported().empty());
}

TEST_F(GuideStoreTest, AfterASkipOnlyTheLastStepIsEverReported) {
    guide().skipTheNoviceGuide();
    for (const int step : {1000, 5200, 8000, 10007, 20010, 21004})
        EXPECT_TRUE(stepDone(step)) << step;
    guide().setGuideIdState(3002, 1, true);
    guide().setGuideIdState(21004, 1, true);
    // Step 3002 is left out although a report was asked for. The skip itself sends 21004, and the
    // explicit call sends it again.
    EXPECT_THAT(reported(), ElementsAre(21004, 21004));
}

TEST_F(GuideStoreTest, APendingHintHasItsTextWhenAllElseIsDone) {
    guide().skipTheNoviceGuide();
    const int user = gameData().getUserId();
    // Starts the game anew but stops before the login, so the account's id is put back by hand to
    // find its stored steps.
    launchToLogin();
    gameData().setUserId(user);
    EXPECT_NE(guide().getGuideInfo(20006).dialog, "");
    // An unknown step gives an empty text and no failure.
    EXPECT_EQ(guide().getGuideInfo(12345).dialog, "");
}

} // namespace
