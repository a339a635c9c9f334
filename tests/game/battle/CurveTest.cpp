// The shape of the adventure's difficulty curve, measured as ./check bench does, over fewer seeds.

#include "CData.h"
#include "tests/support/BattleCurve.h"

#include <numeric>

namespace {

namespace curve = test::curve;
using curve::Player;

// Plays adventure stages with simulated players and checks what each battle leaves of the team's
// hit points. Curve::play() adds one number per stage and seed to an Outcome, and the tests hold
// its mean and its zeros, which count as losses, against fixed bounds. Seeds run from 1 upwards in
// each call, so two kinds of player on the same stages meet the same seeds. A change of stages or
// seeds also changes what the limits on losses mean, because those are totals and not shares.
struct Outcome {
    std::vector<int> hpLeft;

    [[nodiscard]] int losses() const { return static_cast<int>(std::ranges::count(hpLeft, 0)); }
    // Lost battles stay in as zeros, so {100, 50, 0} gives 50. The sum starts at 0.0 to be added
    // up as a double, and an empty list gives 0 instead of a division by zero.
    [[nodiscard]] double mean() const {
        return hpLeft.empty() ? 0 : std::accumulate(hpLeft.begin(), hpLeft.end(), 0.0) / std::ssize(hpLeft);
    }
};

class Curve : public test::Game {
protected:
    Curve() { playAtHome(); }

    Outcome play(const std::vector<int>& stages, Player player, int seeds) {
        Outcome outcome;
        for (const int stage : stages)
            for (int seed = 1; seed <= seeds; ++seed) {
                SCOPED_TRACE(fmt::format("stage {}, {} player, seed {}", stage, curve::nameOf(player), seed));
                outcome.hpLeft.push_back(curve::hpLeft(*this, stage, player, seed));
            }
        return outcome;
    }

    // The chapter is the stage id without its last two digits: 10203 / 100 is 102. The order of
    // adventureStages() is kept, and ChapterCurve::boss() relies on it.
    static std::vector<int> stagesOf(int chapter) {
        std::vector<int> stages;
        std::ranges::copy_if(curve::adventureStages(), std::back_inserter(stages),
                             [chapter](int stage) { return stage / 100 == chapter; });
        return stages;
    }
};

TEST_F(Curve, EveryNewcomerWinsTheTutorialsBattlesWithHitPointsToSpareButNotUntouched) {
    for (const Player player : {Player::Intended, Player::Careless}) {
        const Outcome tutorial = play(stagesOf(101), player, 6);
        // Each() also holds for an empty list, but the lower bound on the mean below would then
        // fail, since an empty mean is 0.
        EXPECT_THAT(tutorial.hpLeft, ::testing::Each(::testing::Ge(15))) << curve::nameOf(player);
        EXPECT_GE(tutorial.mean(), 70) << curve::nameOf(player);
        EXPECT_LE(tutorial.mean(), 95) << curve::nameOf(player);
    }
}

TEST_F(Curve, TheTeamGrowsWithTheRewardsOnTheWay) {
    const auto levels = [this](int stage, Player player) {
        std::vector<int> levels;
        for (const auto& member : curve::teamFor(*this, stage, player))
            levels.push_back(member.level);
        return levels;
    };
    EXPECT_THAT(levels(10105, Player::Intended), ::testing::Each(1));
    EXPECT_THAT(levels(10201, Player::Intended), ::testing::Each(1));
    EXPECT_THAT(levels(10301, Player::Intended), ::testing::Each(::testing::Gt(4)));
    EXPECT_THAT(levels(10305, Player::UnderLevelled), ::testing::Each(1));
    const auto before = levels(10301, Player::Intended);
    const auto after = levels(10305, Player::Intended);
    // The comparison goes pet by pet, so the later team must have at least as many members as the
    // earlier one, and in the same order.
    for (std::size_t pet = 0; pet < before.size(); ++pet)
        EXPECT_LE(before[pet], after[pet]);
}

class ChapterCurve : public Curve, public ::testing::WithParamInterface<int> {
protected:
    [[nodiscard]] std::vector<int> stages() const { return stagesOf(GetParam()); }
    // The last stage of the chapter counts as its boss. back() needs a stage to be there, so each
    // parameter below must be a chapter that has some.
    [[nodiscard]] int boss() const { return stages().back(); }
};
INSTANTIATE_TEST_SUITE_P(, ChapterCurve, ::testing::Values(102, 103));

TEST_P(ChapterCurve, CostsTheIntendedTeamSomeHitPointsButLeavesItSomeToSpare) {
    const Outcome chapter = play(stages(), Player::Intended, 8);
    EXPECT_LE(chapter.losses(), 3);
    EXPECT_GE(chapter.mean(), 45);
    EXPECT_LE(chapter.mean(), 90);
    // Fewer than half may end at 100, that is untouched: of 40 battles, 19 at most.
    EXPECT_LT(std::ranges::count(chapter.hpLeft, 100), std::ssize(chapter.hpLeft) / 2);
}

TEST_P(ChapterCurve, CostsACarelessTeamMore) {
    const Outcome intended = play(stages(), Player::Intended, 6);
    const Outcome careless = play(stages(), Player::Careless, 6);
    // Measured against the intended player and not a fixed figure: if that one keeps 70 on
    // average, the careless one may keep 62 at most.
    EXPECT_LE(careless.mean(), intended.mean() - 8);
    EXPECT_GT(careless.losses(), intended.losses());
}

TEST_P(ChapterCurve, HasABossThatIsARealFightWhichAnUnderLevelledTeamLoses) {
    const Outcome intended = play({boss()}, Player::Intended, 12);
    EXPECT_LE(intended.losses(), 3) << ::testing::PrintToString(intended.hpLeft);
    EXPECT_LE(intended.mean(), 80);
    // ./check bench finds that it loses most of its battles; these few seeds only show the trend.
    const Outcome underLevelled = play({boss()}, Player::UnderLevelled, 24);
    EXPECT_GE(underLevelled.losses(), 10) << ::testing::PrintToString(underLevelled.hpLeft);
}

} // namespace
