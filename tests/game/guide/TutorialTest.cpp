// The tutorial from its first step to its last, by a player who does only what the screen points at.

#include "CData.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/StarSource.h"
#include "rules/Milestones.h"
#include "server/game/Player.h"
#include "tests/support/Tour.h"
#include "tests/support/TutorialFollower.h"
#include "widgets/heroItem.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using test::Cue;
using testing::ElementsAre;

constexpr int kFirstStep = 1000;
constexpr int kLastStep = 10007;

// Common course of the tests: begin() creates a character, follow() runs the tutorial while the
// test's callback interferes, and expectFinished() checks the result. The server's character and
// the stored steps must outlive restart(), or the tests that quit would start over each time.
class Tutorial : public test::Game {
protected:
    /// Creates a character with the profession that so many taps on the arrow bring up.
    void begin(int turns) {
        launchToLogin();
        logIn();
        waitFor<eng::TextInput>()->setText("Newcomer");
        for (int turn = 0; turn < turns; ++turn) {
            tap("chuangjian_you");
            wait(1);
        }
        tap("chuangjian_queding");
        settle();
        // The fixture keeps its own copy because a test may clear the one in GuideMgr before
        // expectFinished() needs it.
        starter_ = GuideMgr::GetInstance()->getCompanionPetid();
    }

    void restart() {
        launchToLogin();
        logIn();
    }

    /// Obeys every cue until the game leaves the player alone. `onCue` sees each first, and returns false if it has
    /// dealt with it.
    void follow(const std::function<bool(const Cue&)>& onCue) {
        constexpr std::size_t kMostCues = 1500;
        // nextCue() returns nothing once the game asks for nothing more, which ends the loop.
        while (const auto cue = follower.nextCue()) {
            trail_.push_back(cue->name());
            // A tutorial that repeats itself would never run out of cues, so this limit turns an
            // endless loop into a failure that names the latest cues.
            if (trail_.size() > kMostCues)
                throw test::Stuck("the tutorial goes round in circles: " + recentCues());
            EXPECT_THAT(follower.flaws(*cue), testing::IsEmpty()) << cue->name();
            // The callback returns false when it has obeyed the cue itself or has restarted the
            // game, since the cue's point may no longer be valid then.
            if (onCue(*cue))
                follower.obey(*cue);
        }
    }

    void expectFinished() {
        SCOPED_TRACE(fmt::format("after {}, seeing {}", recentCues(), fmt::join(texts(), " | ")));
        const server::Character character = savedCharacter();
        ASSERT_GE(character.guideStep, milestone::kMainTutorialOver);
        // The hints after the tutorial have higher numbers, such as 20006, and must not reach the
        // character's record.
        EXPECT_LE(character.guideStep, kLastStep);
        // The tour below raises the player to level 5 to bring up further hints; the tutorial has
        // to end before that level.
        EXPECT_LT(character.level, 5);
        EXPECT_EQ(boxText(), "");
        const Team team = hub().getTeamInfo();
        ASSERT_TRUE(team.get(1) && team.get(4));
        // The first slot must hold the starter evolved once, whose template number is one higher.
        EXPECT_EQ(team.get(1)->tempid, starter_ + 1);
        EXPECT_THAT(team.get(4)->tempid, testing::AnyOf(217, 219));
    }

    /// True the first time that a lesson's cue, or a lesson battle's end, is met.
    bool isNew(const Cue& cue) {
        // insert() reports whether the key was new. The point and text are part of it because one
        // step can give several cues: the same step pointing at another x counts as new, a
        // repeated one does not.
        return seen_.insert(fmt::format("{} {} {}", cue.name(), cue.point.x, cue.text)).second;
    }

    test::TutorialFollower follower{*this};

private:
    [[nodiscard]] std::string recentCues() const {
        // At most the last twelve names: a trail of five gives all five, so the iterator never
        // goes before the beginning.
        const auto count = std::min<std::ptrdiff_t>(std::ssize(trail_), 12);
        return fmt::format("{}", fmt::join(trail_.end() - count, trail_.end(), " "));
    }

    int starter_ = 0;
    std::vector<std::string> trail_;
    std::set<std::string> seen_;
};

class TutorialWithStarter : public Tutorial, public testing::WithParamInterface<std::tuple<int, test::TourWindow>> {};
// Range leaves out its end, so the turns are 0, 1 and 2; with two windows that makes six runs.
INSTANTIATE_TEST_SUITE_P(, TutorialWithStarter,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Values(test::TourWindow{640, 960}, test::TourWindow{720, 1280})));

TEST_P(TutorialWithStarter, LeadsFromTheFirstBattleToTheFirstEvolution) {
    const auto [turns, window] = GetParam();
    // Must be set before begin(), which launches the game.
    windowPixels = eng::Size(window.width, window.height);
    begin(turns);
    std::set<std::string> said;
    follow([&](const Cue& cue) {
        // This test does not ask for easy battles, so the player has to win each one by following
        // the cues alone.
        EXPECT_NE(cue.kind, Cue::Defeat) << cue.step;
        said.insert(cue.text);
        return true;
    });
    expectFinished();
    // These depend on how the shots fall, or lead back from the home page.
    const std::set<int> optional{1002, 4007, 4009, 5000, 7000};
    // The range has many numbers with no step behind them; those have an empty text and pass. Each
    // real text must have appeared in a cue, in its translated form.
    for (int step = kFirstStep; step <= kLastStep; ++step) {
        const std::string dialog = GuideMgr::GetInstance()->getGuideInfo(step).dialog;
        EXPECT_TRUE(dialog.empty() || optional.contains(step) || said.contains(getLanguageDec(dialog))) << step;
    }
    EXPECT_TRUE(stepDone(kLastStep));
    EXPECT_EQ(savedCharacter().stages.size(), 5U);
}

TEST_F(Tutorial, GoesOnAfterQuittingAtAnyStep) {
    follower.easyBattles = true;
    begin(0);
    follow([this](const Cue& cue) {
        // A new cue is met with a restart instead of being obeyed. When it comes up again it is no
        // longer new and is followed, so each cue costs one restart and the tutorial still moves
        // on.
        if (!isNew(cue))
            return true;
        restart();
        return false;
    });
    expectFinished();
}

TEST_F(Tutorial, GoesOnAfterQuittingRightAfterAnyStep) {
    follower.easyBattles = true;
    begin(1);
    follow([this](const Cue& cue) {
        // Obeys before quitting, unlike the test above, so progress made by the step itself is at
        // stake. Returning false keeps follow() from obeying a second time.
        follower.obey(cue);
        if (isNew(cue))
            restart();
        return false;
    });
    expectFinished();
}

TEST_F(Tutorial, GoesOnFromAnyStepOnAnotherDevice) {
    follower.easyBattles = true;
    begin(2);
    follow([this](const Cue& cue) {
        follower.obey(cue);
        if (!isNew(cue))
            return false;
        // Wipes what this device remembers, without reporting it, so that the server's record
        // stays as it is. After the restart the game has only that record to go by.
        for (int step = kFirstStep; step <= kLastStep; ++step) {
            if (stepDone(step))
                GuideMgr::GetInstance()->setGuideIdState(step, 0, false);
        }
        // The starter's id is also kept on the device and has to be recovered.
        GuideMgr::GetInstance()->setCompanionPetid(0);
        restart();
        return false;
    });
    expectFinished();
}

TEST_F(Tutorial, GoesOnAfterLosingEachOfItsBattles) {
    follower.easyBattles = true;
    begin(0);
    std::set<int> lost;
    follow([&](const Cue& cue) {
        const int stage = levelMap().getSelectZhanYi();
        // The defeat is noted before loseBattles is worked out. In the other order the stage would
        // be set to be lost once more on its second try.
        if (cue.kind == Cue::Defeat)
            lost.insert(stage);
        follower.loseBattles = !lost.contains(stage);
        return true;
    });
    expectFinished();
    // Five defeats match the five stages that the whole tutorial clears, so no battle escaped the
    // test.
    EXPECT_EQ(lost.size(), 5U);
}

TEST_F(Tutorial, IsNotThrownByDoubleTaps) {
    follower.easyBattles = true;
    begin(1);
    follow([this](const Cue& cue) {
        // The test taps here and follow() taps again a tenth of a second later, because the
        // callback returns true. The last step gets a single tap.
        if (cue.kind == Cue::Tap && cue.step != kLastStep) {
            tapAt(cue.point);
            wait(0.1);
        }
        return true;
    });
    expectFinished();
}

/// The information buttons of the stage list's cleared stages, each with the caption drawn over it.
std::vector<std::pair<eng::Button*, std::string>> clearedStagesInfo(const std::vector<eng::Button*>& buttons) {
    std::vector<std::pair<eng::Button*, std::string>> found;
    for (eng::Button* button : buttons) {
        // The button's tag is its stage number; stages not yet passed are left out.
        if (!button->pictureName().ends_with("zhangjie_btn2.png") || !StarSource::selected().isPassed(button->tag()))
            continue;
        // The caption may be a child of the button or of its parent, so both are searched. The
        // cast gives the two entries one type.
        for (const eng::Node* holder : {static_cast<eng::Node*>(button), button->parent()})
            for (const auto& child : holder->children()) {
                const auto* label = dynamic_cast<const eng::Label*>(child.get());
                // A label counts as the caption if it covers the middle of the button.
                if (label && label->windowBounds().contains(test::Driver::middleOf(button)))
                    found.emplace_back(button, label->text());
            }
    }
    return found;
}

// A lesson's mask lets only the stage it points at be tapped; then nothing on the list, nor any lesson on the way to
// it, may send the player to the information of a stage already cleared.
TEST_F(Tutorial, NeverSendsThePlayerToAStageInfoThatItHoldsShut) {
    follower.easyBattles = true;
    begin(2);
    std::vector<std::string> told;
    std::set<int> shutAt;
    follow([&](const Cue& cue) {
        // Collected from every cue, including those before the list opens, since an earlier lesson
        // could already mention the button.
        if (!cue.text.empty())
            told.push_back(cue.text);
        if (cue.kind != Cue::Tap || !hub().isOpen(HubScreen::AdventureStages) || cue.step == 20006)
            return true;
        const auto infos = clearedStagesInfo(all<eng::Button>());
        std::vector<std::string> said = texts();
        // The texts on screen now are joined with all that was said on the way here.
        said.insert(said.end(), told.begin(), told.end());
        for (const auto& [button, caption] : infos) {
            for (const std::string& text : said)
                EXPECT_TRUE(text == caption || text.find(caption) == std::string::npos)
                    << cue.name() << " says " << text;
        }
        if (!infos.empty()) {
            shutAt.insert(cue.step);
            // The mask must swallow this tap: if the information opened, the stage list would no
            // longer be the open screen.
            tap(infos.back().first);
            wait(0.5);
            EXPECT_TRUE(hub().isOpen(HubScreen::AdventureStages)) << cue.name();
        }
        return true;
    });
    expectFinished();
    // Naming the steps shows that the check really ran: these are the lessons that point at the
    // list while a cleared stage is on it.
    EXPECT_THAT(shutAt, ElementsAre(4002, 5001, 6000, 7001));
}

class TourTutorial : public test::Tour<Tutorial> {
protected:
    /// Follows the cues, taking a picture of a few. Returns their steps.
    std::vector<int> followAndLook() {
        // The keys are cue names, made of the step and the kind of cue. Cues not listed are
        // followed without a picture.
        static const std::map<std::string, const char*> kPictures{
            {"1001-swipe", "first-shot"}, {"2003-tap", "first-pet"},  {"4005-read", "obstacles"},
            {"5009-read", "attributes"},  {"9006-tap", "first-meal"}, {"20007-tap", "star-reward"}};
        std::vector<int> steps;
        follow([&](const Cue& cue) {
            if (const auto picture = kPictures.find(cue.name()); picture != kPictures.end())
                shot(std::string("tutorial-") + picture->second);
            steps.push_back(cue.step);
            return true;
        });
        return steps;
    }

    void feedLastPetTo(heroItemData* pet) {
        // The pet must be selected before the screen is opened for it.
        gameData().setSelectItem(pet);
        hub().openqh_startup();
        tap("sucai1");
        wait(0.5);
        tap(all<heroItem>().back());
        tapText(getConfigOfchinese("btn_ok"));
        tap("kaishiqianghua");
    }
};
INSTANTIATE_TOUR(TourTutorial);

TEST_P(TourTutorial, TheLessonsAndThenEachHintOnce) {
    follower.easyBattles = true;
    begin(0);
    // The result is not used: the exact cues of the lessons may vary, and only the hints after
    // them are compared.
    followAndLook();

    tapText("Clover Meadows");
    EXPECT_THAT(followAndLook(), ElementsAre(20006, 20007));
    EXPECT_EQ(requests(cmd::kClaimStarReward).size(), 1U);
    tapText(getConfigOfchinese("btn_ok"));

    // Sets up the conditions for the later hints all at once: the level, crystals, a pet to feed,
    // and the materials that the first team member's evolution asks for.
    editPlayer([](server::Player& player) {
        constexpr int kRichestSnack = 241;
        player.level = 5;
        player.grant({.crystals = 3000, .pets = {kRichestSnack}});
        for (const int material : player.templateOf(*player.team().at(1)).reitemid)
            player.materials[material] = 20;
        // The material list may contain zeros, for which the loop above would have made an entry.
        player.materials.erase(0);
    });
    tapText("Home");
    EXPECT_THAT(followAndLook(), ElementsAre(20003, 20005, 20005));
    EXPECT_TRUE(hub().isOpen(HubScreen::EventChapters));
    tapText("Home");
    // A second visit to the home page brings nothing, so the hints seen before are not repeated.
    EXPECT_THAT(followAndLook(), testing::IsEmpty());

    // Feeding a pet creates the situation for the remaining hints, which end on the evolution
    // screen.
    feedLastPetTo(hub().getTeamInfo().get(2));
    EXPECT_THAT(followAndLook(), ElementsAre(20004, 10001, 21004));
    EXPECT_TRUE(hub().isOpen(HubScreen::EvolutionPicker));
    // The server keeps the highest step, and would take a reported hint for the tutorial's end.
    EXPECT_EQ(savedCharacter().guideStep, kLastStep);
}

} // namespace
