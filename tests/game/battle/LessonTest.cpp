// The lessons of the tutorial's second to fifth battles.

#include "battle/LessonSteps.h"
#include "battle/Lessons.h"
#include "battle/Tags.h"
#include "battle/field/Props.h"
#include "battle/hud/ComboCounter.h"
#include "battle/hud/Gauges.h"
#include "battle/monsters/MonsterStatus.h"
#include "battle/monsters/Monsters.h"
#include "guide/GuideDialog.h"
#include "guide/GuideMgr.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle {
namespace {

using testing::ElementsAre;

// Runs the tutorial's battles from a chosen step and checks which steps count as done after right
// shots, wrong shots and a loss. resumeTutorial() marks the steps after the chosen one as not
// done, the battle then goes through its lessons, and doneAmong() reads back how far it came.
// Several tests call resumeTutorial() again for another stage. A shot that a lesson takes back has
// to leave the ball, the turn, the chart and the bars as they were before it.
constexpr eng::Vec2 kUp{0, 1};

class BattleLesson : public test::Battle {
protected:
    // Set in the constructor, so that the size holds before a test enters a battle.
    BattleLesson() { windowPixels = {720, 1280}; }

    // Both ends of the range are included and the steps come in ascending order, so ElementsAre()
    // fails on a step too many as well as on a missing one.
    static std::vector<int> doneAmong(int first, int last) {
        std::vector<int> done;
        for (int step = first; step <= last; ++step)
            if (stepDone(step))
                done.push_back(step);
        return done;
    }
};

TEST_F(BattleLesson, ATraitsPictureStaysAboveWhatTheTraitDropsAfterIt) {
    start();
    // The step must be open again, or the trait would have nothing to teach and no picture to
    // show.
    GuideMgr::GetInstance()->setGuideIdState(step::kTrait, 0, false);
    fire().lessons().onTrait();
    const auto* picture = waitFor<GuidePicture>();
    fire().combo().dropSpAni({316, 543});
    fire().addAt(eng::Sprite::create("ccbResources/item/relics.png"), {316, 543}, z::kTop);
    const std::vector<eng::Node*> drawn = nodes([](eng::Node&) { return true; });
    // From the picture's first node to the end of the drawing order, each node must belong to the
    // picture. The check that one was found comes first, because all_of() is true of an empty
    // range.
    const auto first = std::ranges::find_if(drawn, [&](const eng::Node* node) { return picture->encloses(node); });
    ASSERT_NE(first, drawn.end());
    EXPECT_TRUE(std::all_of(first, drawn.end(), [&](const eng::Node* node) { return picture->encloses(node); }));
}

TEST_F(BattleLesson, AMissedBankShotIsTakenBack) {
    resumeTutorial(4004, 10102);
    bot.waitForPlayer();
    EXPECT_THAT(doneAmong(4005, 4013), ElementsAre(4005, 4006));
    // Straight up is not the shot the lesson wants. The ball goes back and the turn stays 1, yet
    // step 4007 counts as done.
    bot.shoot(kUp);
    waitFor<GuideDialog>();
    bot.waitForPlayer();
    EXPECT_EQ(fire().ball().position(), kBallStart);
    EXPECT_EQ(fire().hud().turn(), 1);
    EXPECT_TRUE(stepDone(4007));
}

TEST_F(BattleLesson, AShotTakenBackBringsBackTheAttributeChartAndTheMonstersBars) {
    // One visible part per monster is enough. An empty list counts as not shown, since all_of()
    // alone would call it true.
    const auto barsShown = [this] {
        const auto& monsters = fire().monsters().all();
        return !monsters.empty() && std::ranges::all_of(monsters, [](const sMonsterItem& monster) {
            return std::ranges::any_of(monster.status->children(), [](const auto& part) { return part->isVisible(); });
        });
    };
    const auto expectChartAfterMiss = [&](eng::Vec2 miss) {
        bot.shoot(miss);
        // The chart has to be seen fading first; otherwise the full opacity below could simply
        // mean that it never went.
        stepUntil([this] { return named("grams")->opacity() < 255; }, "the launch");
        EXPECT_FALSE(barsShown());
        bot.waitForPlayer();
        ASSERT_EQ(fire().ball().position(), kBallStart);
        wait(1.1);
        EXPECT_EQ(named("grams")->opacity(), 255);
        EXPECT_TRUE(barsShown());
    };
    resumeTutorial(4004, 10102);
    bot.waitForPlayer();
    EXPECT_EQ(named("grams")->opacity(), 255);
    expectChartAfterMiss(kUp);

    resumeTutorial(5008, 10103);
    bot.waitForPlayer();
    // This lesson belongs to the second wave, so the first is cleared before the miss.
    clearWave();
    expectChartAfterMiss(eng::Vec2(1, 0));
}

TEST_F(BattleLesson, TheTouchThatClosesARemarkTakesNoShot) {
    // The same drag is made twice: the first only closes the remark, the second shoots. Waiting
    // for the slingshot makes sure that the ball stays put because of the remark, not because no
    // shot was possible yet.
    const auto dragOnto = [this]<class Overlay>(const Overlay* overlay) {
        ASSERT_NE(overlay, nullptr);
        stepUntil([this] { return fire().slingshot().isReady(); }, "the slingshot");
        bot.shoot(kUp);
        step(3);
        EXPECT_EQ(shown<Overlay>(), nullptr);
        EXPECT_EQ(fire().ball().position(), kBallStart);
        bot.shoot(kUp);
        step(3);
        EXPECT_NE(fire().ball().position(), kBallStart);
    };
    resumeTutorial(4004, 10102);
    bot.waitForPlayer();
    bot.shoot(kUp);
    dragOnto(waitFor<GuideDialog>());

    resumeTutorial(5008, 10103);
    bot.waitForPlayer();
    clearWave();
    bot.shoot(eng::Vec2(1, 0));
    dragOnto(waitFor<MaskLayer>());
}

TEST_F(BattleLesson, BreakingACrateLeadsToTheThirdPetsSkill) {
    // Teams of four, three and two: the last has no third pet, so the steps must be completed
    // without a skill being used.
    for (const std::vector<int>& team : {std::vector{1, 31, 25, 13}, {1, 31, 25}, {1, 31}}) {
        SCOPED_TRACE(team.size());
        resumeTutorial(4004, 10102, team);
        bot.waitForPlayer();
        clearWave();
        EXPECT_THAT(doneAmong(4005, 4013), ElementsAre(4005, 4006, 4007, 4008));
        // With 1 hit point left, a single hit would kill, yet all three monsters must survive
        // until the lesson is over.
        pacify(1);
        bot.shoot(kUp);
        bot.waitForPlayer();
        EXPECT_THAT(monsterHps(), testing::Each(testing::Gt(0)));
        EXPECT_EQ(monsterHps().size(), 3U) << "no monster dies before the lesson";
        EXPECT_THAT(doneAmong(4009, 4013), ElementsAre(4009, 4010, 4011, 4012));
        EXPECT_EQ(fire().skills().timesUsed(), team.size() >= 3 ? 1 : 0);
        bot.winQuickly();
        EXPECT_TRUE(stepDone(4013));
        EXPECT_FALSE(stepDone(5013));
    }
}

TEST_F(BattleLesson, TheWeakPointMustBeHit) {
    resumeTutorial(5008, 10103);
    bot.waitForPlayer();
    EXPECT_THAT(doneAmong(5009, 5013), ElementsAre(5009, 5010));
    clearWave();
    // Read after the first wave, so that the comparison below shows that neither of the two misses
    // cost a turn.
    const int turn = fire().hud().turn();
    for (const eng::Vec2 miss : {eng::Vec2(1, 0), eng::Vec2(-0.2, 1)}) {
        bot.shoot(miss);
        bot.waitForPlayer();
        EXPECT_EQ(fire().ball().position(), kBallStart);
        EXPECT_THAT(doneAmong(5011, 5013), ElementsAre(5011));
    }
    EXPECT_EQ(fire().hud().turn(), turn);
    // The same direction as the second miss but for the slight lean to the left, and this one
    // reaches the weak point.
    hitOnce(kUp);
    EXPECT_TRUE(stepDone(5012));
    EXPECT_EQ(bot.playToEnd(), State::Won);
    EXPECT_TRUE(stepDone(5013));
}

TEST_F(BattleLesson, TheTrapLessonLaysASnare) {
    resumeTutorial(6002, 10104);
    bot.waitForPlayer();
    ASSERT_EQ(tagged(tag::kProp).size(), 1U);
    EXPECT_EQ(propRow(*tagged(tag::kProp)[0])->id, 7);
}

TEST_F(BattleLesson, ALostLessonIsPlayedAgain) {
    const struct {
        int lastStep, stage, firstForgotten;
        bool countsAsWon;
    } cases[] = {
        {4004, 10102, 4001, false}, {5008, 10103, 5001, false}, {6002, 10104, 6000, false}, {7004, 10105, 7006, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stage);
        resumeTutorial(each.lastStep, each.stage);
        // Marks the battle's steps up to the resumed one as done, so that the loss has something
        // to forget. For 4004 the loop begins at 4004 / 1000 * 1000 = 4000.
        for (int step = each.lastStep / 1000 * 1000; step <= each.lastStep; ++step)
            GuideMgr::GetInstance()->setGuideIdState(step, 1, false);
        bot.waitForPlayer();
        pacify();
        fire().gauges().changePlayerHp(0);
        ASSERT_EQ(passTurn(), State::Lost);
        wait(0.5);
        tap("onCancelClick");
        tapText(getConfigOfchinese("btn_ok"));
        stepUntil([] { return player().getBattleIndex() == 0; });
        // The step just before the forgotten ones must survive: 4000 for 4001, 7005 for 7006.
        // Numbers jump between battles, so for 6000 it is 5013 and not 5999.
        EXPECT_TRUE(stepDone(each.firstForgotten == 6000 ? 5013 : each.firstForgotten - 1));
        EXPECT_THAT(doneAmong(each.firstForgotten, each.firstForgotten + 13), testing::IsEmpty());
        EXPECT_EQ(GuideMgr::GetInstance()->getBattleState(), each.countsAsWon);
    }
}

} // namespace
} // namespace battle
