// The tutorial from its first step to its last, by a player who does only what the screen points at.

#include "CData.h"
#include "engine/ui/TextInput.h"
#include "guide/GuideMgr.h"
#include "server/game/Player.h"
#include "tests/support/Tour.h"
#include "tests/support/TutorialFollower.h"
#include "zhujiemian/zhujiemian.h"

namespace {

using test::Cue;

constexpr int kLastStep = 10007;
constexpr std::array kStarters{1, 5, 9};

class Tutorial : public test::Game {
protected:
    /// Creates a character with the starter of that index.
    void begin(int starter) {
        starter_ = kStarters.at(starter);
        launchToLogin();
        logIn();
        waitFor<eng::TextInput>()->setText("Newcomer");
        for (int turns = 0; turns < starter; ++turns) {
            tap("chuangjian_you");
            wait(1);
        }
        tap("chuangjian_queding");
        settle();
    }

    void restart() {
        launchToLogin();
        logIn();
    }

    /// Obeys every cue until the game leaves the player alone. `onCue` sees each first, and returns false if it has
    /// dealt with it.
    void follow(const std::function<bool(const Cue&)>& onCue) {
        constexpr std::size_t kMostCues = 1500;
        while (const auto cue = follower.nextCue()) {
            trail_.push_back(cue->name());
            if (trail_.size() > kMostCues)
                throw test::Stuck("the tutorial goes round in circles: " + recentCues());
            EXPECT_THAT(follower.flaws(*cue), testing::IsEmpty()) << cue->name();
            if (onCue(*cue))
                follower.obey(*cue);
        }
    }

    void expectFinished() {
        SCOPED_TRACE(fmt::format("after {}, seeing {}", recentCues(), fmt::join(texts(), " | ")));
        const server::Character character = savedCharacter();
        ASSERT_GE(character.guideStep, server::kLastTutorialStep);
        EXPECT_LE(character.guideStep, kLastStep);
        EXPECT_LT(character.level, 5);
        EXPECT_EQ(boxText(), "");
        const Team team = hub().getTeamInfo();
        ASSERT_TRUE(team.get(1) && team.get(4));
        EXPECT_EQ(team.get(1)->tempid, starter_ + 1);
        EXPECT_THAT(team.get(4)->tempid, testing::AnyOf(217, 219));
    }

    /// True the first time that a lesson's cue, or a lesson battle's end, is met.
    bool isNew(const Cue& cue) { return seen_.insert(cue.name()).second; }

    test::TutorialFollower follower{*this};

private:
    [[nodiscard]] std::string recentCues() const {
        const auto count = std::min<std::ptrdiff_t>(std::ssize(trail_), 12);
        return fmt::format("{}", fmt::join(trail_.end() - count, trail_.end(), " "));
    }

    int starter_ = 0;
    std::vector<std::string> trail_;
    std::set<std::string> seen_;
};

class TutorialWithStarter : public Tutorial, public testing::WithParamInterface<std::tuple<int, test::TourWindow>> {};
INSTANTIATE_TEST_SUITE_P(, TutorialWithStarter,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Values(test::TourWindow{640, 960}, test::TourWindow{720, 1280})));

TEST_P(TutorialWithStarter, LeadsFromTheFirstBattleToTheFirstEvolution) {
    const auto [starter, window] = GetParam();
    windowPixels = eng::Size(window.width, window.height);
    begin(starter);
    follow([](const Cue& cue) {
        EXPECT_NE(cue.kind, Cue::Defeat) << cue.step;
        return true;
    });
    expectFinished();
    EXPECT_TRUE(stepDone(kLastStep));
    EXPECT_EQ(savedCharacter().stages.size(), 5U);
}

TEST_F(Tutorial, GoesOnAfterQuittingAtAnyStep) {
    follower.easyBattles = true;
    begin(0);
    follow([this](const Cue& cue) {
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
        follower.obey(cue);
        if (isNew(cue))
            restart();
        return false;
    });
    expectFinished();
}

using TourTutorial = test::Tour<Tutorial>;
INSTANTIATE_TOUR(TourTutorial);

TEST_P(TourTutorial, Lessons) {
    int n = 0;
    follower.easyBattles = true;
    begin(0);
    follow([&](const Cue& cue) {
        if (cue.overlay && isNew(cue))
            shot(fmt::format("tutorial-{:02}-{}", ++n, cue.name()));
        return true;
    });
    shot("tutorial-99");
}

} // namespace
