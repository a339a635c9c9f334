/*
 * Checks which button of the home page the tutorial points at, and where a tap there leads. The
 * state of the steps lives in the GuideMgr singleton, so a test opens steps there, lets the hub
 * show its guide, and compares the mask's click rectangle with the middle of the expected button.
 */
#include "guide/GuideDialog.h"
#include "guide/GuideMgr.h"
#include "tests/game/hub/HubTest.h"

namespace {

class HomeGuide : public test::AtHome {
protected:
    // State 1 marks a step as done and 0 as still due; steps that are not listed keep their state.
    static void mark(const std::vector<int>& steps, bool done) {
        for (const int step : steps)
            GuideMgr::GetInstance()->setGuideIdState(step, done ? 1 : 0, false);
    }
};

using FirstHome = test::Game;

TEST_F(FirstHome, ANewcomerIsLedToTheSummonButton) {
    prepareReply(cmd::kBeginGame, R"({"result": true, "data": {"guideId": 1004}})");
    playAsNewcomer();
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
    EXPECT_NE(named("leader"), nullptr);
    EXPECT_EQ(lastRequest(cmd::kGuideStep)["guideId"].asInt(), 2001);
    EXPECT_TRUE(requests(cmd::kDailyTasks).empty());

    tap("zhuye_qita");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
    tap("kuaijie_zhaohuan");
    EXPECT_EQ(countPictures("beijing.png"), 2);
}

TEST_F(HomeGuide, PointsAtTheButtonOfTheLessonThatIsDue) {
    struct Case {
        std::vector<int> open;
        const char* button;
        // The step reported once the mask is up, which can be later than the opened one: opening
        // 8000 gives 8001.
        int current;
    };
    const Case cases[] = {
        {{3000}, "kuaijie_huanshou", 3000},      {{4000}, "kuaijie_maoxian", 4000},
        {{5200, 5000}, "kuaijie_maoxian", 5000}, {{6200, 6000}, "kuaijie_maoxian", 6000},
        {{7200, 7000}, "kuaijie_maoxian", 7000}, {{8000}, "kuaijie_zhaohuan", 8001},
        {{9000}, "kuaijie_huanshou", 9001},      {{10000}, "kuaijie_huanshou", 10001},
    };
    // Stays open through the whole loop, because a case closes only the steps it opened.
    mark({10005}, false);
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.current);
        mark(lesson.open, false);
        hub().showGuide();
        // Some lessons speak first; the tap dismisses the dialog so that the mask can follow.
        if (shown<GuideDialog>())
            tapAt({320, 480});
        MaskLayer* mask = waitFor<MaskLayer>(1);
        EXPECT_TRUE(mask->clickRect().contains(middleOf(named("ui_bottom")->find(lesson.button))));
        EXPECT_EQ(GuideMgr::GetInstance()->getCurGuideId(), lesson.current);
        // Mask and lesson both go before the next case, or the next search could find the old
        // mask.
        mask->removeFromParent();
        mark(lesson.open, true);
    }

    GuideMgr::GetInstance()->setBattleState(false);
    hub().showGuide();
    EXPECT_EQ(shown<MaskLayer>(), nullptr);
}

TEST_F(HomeGuide, TheTwoHintsFollowEachOtherOnceAndLeadToTheEvents) {
    mark({20003, 20005}, false);
    comeHome();
    EXPECT_EQ(GuideMgr::GetInstance()->getCurGuideId(), 20003);
    tapAt({320, 480});
    EXPECT_EQ(GuideMgr::GetInstance()->getCurGuideId(), 20005);
    tapAt({320, 480});
    EXPECT_TRUE(shown<MaskLayer>()->clickRect().contains(middleOf(named("kuaijie_huodong"))));
    tap("kuaijie_huodong");
    EXPECT_EQ(requests(cmd::kOpenEventChapters).size(), 1U);

    // The same two steps are not marked again, so a rebuilt home page must stay silent.
    settle();
    comeHome();
    EXPECT_EQ(shown<GuideDialog>(), nullptr);
}

} // namespace
