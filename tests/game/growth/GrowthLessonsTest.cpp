/*
 * Walks a player through the guide's lessons on enhancement and evolution, and checks that each
 * pointer sits on the expected control. follow() waits for a pointer, checks its place and taps
 * there, which moves the lesson on; closeDialog() does the waiting and tapping for the dialogs
 * between. They must be called in the lesson's own order, since each waits for what the previous
 * tap brought.
 */
#include "guide/GuideDialog.h"

#include "qianghua/qh_main.h"
#include "rules/GrowthRules.h"
#include "tests/game/growth/GrowthFixture.h"

namespace {

class GrowthLessons : public test::GrowthGame {
protected:
    /// The place in the window that the next pointer wants tapped.
    eng::Vec2 pointedAt() {
        // While a dialog is open, a mask does not yet count as a pointer.
        stepUntil([this] { return shown<MaskLayer>() && !shown<GuideDialog>(); }, "a pointer");
        wait(1);
        const MaskLayer* mask = shown<MaskLayer>();
        return mask->toWindow(mask->clickRect().middle());
    }
    /// Taps where the pointer is, which must be on the node.
    void follow(const std::function<const eng::Node*()>& control) {
        const eng::Vec2 point = pointedAt();
        // The control is looked up only now, after the pointer has appeared, because the node may
        // not have existed when follow() was called.
        EXPECT_TRUE(control() && control()->windowBounds().contains(point))
            << "step " << GuideMgr::GetInstance()->getCurGuideId();
        tapAt(point);
    }
    void follow(const std::string& name) {
        follow([&] { return named(name); });
    }
    void followToRow(int index) {
        follow([&] { return shown<qh_mainLayer>()->list()->rowAt(index); });
    }
    void closeDialog() {
        waitFor<GuideDialog>();
        tapAt({320, 480});
    }
};

using TourGrowthLessons = test::Tour<GrowthLessons>;
INSTANTIATE_TOUR(TourGrowthLessons);

TEST_P(TourGrowthLessons, EveryFingerIsOnItsControl) {
    playAsNewcomer();
    editPlayer([](server::Player& player) { player.guideStep = 8002; });
    launchToLogin();
    logIn();
    const int starter = savedCharacter().teams[0];
    const auto starterCell = [&] { return cellOf(starter); };
    const auto picture = [this](const char* name) {
        // Waits for the pointer without tapping; the follow() after it finds the same pointer
        // again.
        pointedAt();
        shot(name);
    };

    closeDialog();
    follow("kuaijie_huanshou");
    followToRow(1);
    picture("lesson-enhance-pet");
    follow(starterCell);
    follow("xuanze");
    picture("lesson-enhance-slot");
    follow("sucai1");
    picture("lesson-enhance-food");
    // The pets are ordered by id, so this is the one with the highest id.
    follow([this] { return cellOf(savedCharacter().pets.rbegin()->first); });
    follow("qianghua01_ok");
    follow("kaishiqianghua");
    waitFor<GuideDialog>();
    wait(0.5);
    shot("lesson-enhance-done");

    closeDialog();
    follow("kuaijie_huanshou");
    followToRow(2);
    follow(starterCell);
    follow("xuanze");
    picture("lesson-evolve");
    follow("jinhua");
    closeDialog();
    pointedAt();
    EXPECT_TRUE(stepDone(10007));
    EXPECT_EQ(hub().getPetInfo(starter)->star, 3);
}

TEST_P(TourGrowthLessons, ATopLevelLaterOnLeadsToTheEvolution) {
    playAtHome();
    undoSteps(20004, 20004);
    undoSteps(21004, 21004);
    // This food lifts the level 1 pet to its top level, which sets off the lesson.
    openEnhancement(givePet(1), {givePet(kLessonSnack)});
    tap("kaishiqianghua");
    closeDialog();
    follow("kuaijie_huanshou");
    followToRow(2);
    EXPECT_TRUE(hub().isOpen(HubScreen::EvolutionPicker));
    openMenuRow("Materials");
    EXPECT_TRUE(hub().isOpen(HubScreen::Materials)) << "the hint comes only once";
}

TEST_F(GrowthLessons, WithoutItsSnackTheLessonFeedsOnlyASparePet) {
    playAtHome();
    keepOnlyTeams();
    const int base = givePet(1);
    const auto openPicker = [&] {
        // Both steps are undone at each call, so that an earlier opening cannot have used the
        // lesson up.
        undoSteps(9006, 9007);
        gameData().setSelectItem(hub().getPetInfo(base));
        hub().openXuanzeBeibao();
        step();
    };
    openPicker();
    EXPECT_FALSE(shown<MaskLayer>());

    const int spare = givePet(13);
    // The lesson's usual snack is there but locked, so the pointer has to choose the spare pet.
    givePet(kLessonSnack, 1, [](server::Pet& pet) { pet.locked = true; });
    openPicker();
    follow([&] { return cellOf(spare); });
    ASSERT_EQ(gameData().materialPets.size(), 1U);
    EXPECT_EQ(gameData().materialPets[0]->chaid, spare);
}

TEST_F(GrowthLessons, AnEmptyBagHasNothingToPointAt) {
    playAtHome();
    // Without pets neither picker has a cell to show; the steps are pending, but no mask may
    // appear.
    editPlayer([](server::Player& player) { player.pets.clear(); });
    undoSteps(9003, 9003);
    undoSteps(9006, 9006);
    hub().openqh_beibao();
    hub().openXuanzeBeibao();
    EXPECT_FALSE(shown<MaskLayer>());
}

} // namespace
