/*
 * Covers the star rating of a stage from its texts to the pause menu, and the offer to revive a
 * fallen team. The smaller tests put a menu or an offer straight into a bare stage and look at
 * what it shows and whom it calls. Two others let a BattleBot play real battles, because leaving,
 * losing and reviving also have to reach the server as the right requests.
 */
#include "RatingStar/BattleMenuUI.h"
#include "RatingStar/BattleRatingStarMgr.h"
#include "battle/BattleRevive.h"
#include "rules/StageRules.h"
#include "tests/game/ScreenTest.h"
#include "tests/game/results/ResultScreens.h"
#include "tests/support/BattleBot.h"

namespace {

using RatingStars = test::GameStage;

TEST_F(RatingStars, ConditionsAndRewardsArePutIntoWords) {
    using Stars = BattleRatingStarMgr;
    // Which of the two numbers appears depends on the kind of condition. Kind 2 uses neither, kind
    // 5 only the first, and kinds 8 to 10 take the pets' property from the first and how many are
    // needed from the second.
    EXPECT_EQ(Stars::getCondDec(2, 7, 7), "Win without reviving");
    EXPECT_EQ(Stars::getCondDec(5, 30, 0), "Land a 30-hit combo");
    EXPECT_EQ(Stars::getCondDec(8, 2, 3), "Bring 3 or more Water pets");
    EXPECT_EQ(Stars::getCondDec(9, 4, 2), "Bring 2 or more pets of 4 stars and up");
    EXPECT_EQ(Stars::getCondDec(10, 2, 1), "Bring 1 or more Dragon pets");

    EXPECT_EQ(Stars::getRewardDec(1, 20), " Crystals ×20");
    EXPECT_EQ(Stars::getRewardDec(2, 500), "Coins ×500");
    EXPECT_EQ(Stars::getRewardDec(3, 240), zhujiemian::getPetTempInfo(240)->name + " ×1");
    EXPECT_EQ(Stars::getRewardDec(4, 11), getLanguageDec(gameData().getConfigOftb_stuff(11)->item_name) + " ×1");
    for (int ticket = 1; ticket <= 11; ++ticket)
        EXPECT_EQ(Stars::getRewardDec(5, ticket), gameData().getTicketsName(ticket) + " ×1");
    // A pet or item that does not exist gives an empty text, whereas an unknown kind of reward
    // gives a fixed error text.
    EXPECT_EQ(Stars::getRewardDec(3, 9999), "");
    EXPECT_EQ(Stars::getRewardDec(4, 9999), "");
    EXPECT_EQ(Stars::getRewardDec(6, 1), "错误的奖励类型枚举");
}

TEST_F(RatingStars, ABattleStartsFromTheEarlierStarsOfItsKindOfStage) {
    auto& stars = *BattleRatingStarMgr::GetInstance();
    // There are four flags but only the first three are stars, so the level expected below is 2
    // and not 3.
    levelMap().setFBPassStar(201, 20101, {1, 0, 1, 1});
    stars.setAttackWeaknessNum();

    levelMap().setSelectFBType(DungeonType::TicketEvent);
    PlayerMgr::GetInstance()->setBattleData({}, 201, 20101, 1);
    EXPECT_EQ(stars.getGateStarLv(), 2);
    // Same chapter and stage numbers, other kind of stage: the stars saved above must not be found
    // here.
    levelMap().setSelectFBType(DungeonType::TimedEvent);
    PlayerMgr::GetInstance()->setBattleData({}, 201, 20101, 1);
    EXPECT_EQ(stars.getGateStarLv(), 0);

    // Two battles have been set up since the weakness was counted, and neither reset the count.
    // That is left to initData().
    EXPECT_EQ(stars.getAttackWeaknessNum(), 1);
    stars.initData();
    EXPECT_EQ(stars.getAttackWeaknessNum(), 0);
}

TEST_F(RatingStars, ThePauseMenuDimsWhatWasNeverMetAndKeepsEveryTouch) {
    bool tappedBelow = false;
    // Lies under the menu at the very point that is tapped in each round, to show that the menu
    // lets no touch through.
    scene()->addAt(eng::Button::create("ui/btn_red.png"), {320, 60})->setHandler([&](auto) { tappedBelow = true; });
    levelMap().setSelectZhangJie(101);
    levelMap().setSelectZhanYi(10103);
    levelMap().setFBPassStar(101, 10103, {1, 0, 0});

    for (const int stars : {0, 1, 2, 3, 4}) {
        scene()->addChild(BattleMenuUI::create())->initFile(nullptr, stars);
        // 4 is no valid number of stars and is drawn as none, hence the remainder: 3 gives 3 and 4
        // gives 0.
        EXPECT_EQ(countPictures("result/star.png"), stars % 4);
        EXPECT_EQ(named("get") != nullptr, stars == 3);
        EXPECT_EQ(named("label_require1")->opacity(), 255);
        // The stage was passed with the flags {1, 0, 0}, so the second condition stays dim
        // whatever number of stars the menu is given.
        EXPECT_EQ(named("label_require2")->opacity(), 95);
        tapAt({320, 60});
        tap("back");
        EXPECT_FALSE(shown<BattleMenuUI>());
    }
    EXPECT_FALSE(tappedBelow);
}

using PauseMenu = test::ScreenTest;

TEST_F(PauseMenu, LeavingAsksFirstAndThenLosesTheBattle) {
    playAtHome();
    test::BattleBot bot(*this);
    bot.enter(10102);
    bot.waitForPlayer();
    tap("battle_menu");
    // This closes the menu but does not leave yet. The battle is lost once the question that
    // follows is confirmed.
    tap("sure1");
    EXPECT_FALSE(shown<BattleMenuUI>());
    tapCaption("btn_exitBattle");
    stepUntil([] { return hub().isRunning(); }, "the hub");
    EXPECT_FALSE(lastRequest(cmd::kBattleResult)["result"].asBool());
}

// Notes the answers in the order in which they arrive, so one string shows both which callback ran
// and how often.
struct Choices : eng::Object {
    void giveUp() { made += "give up;"; }
    void revive() { made += "revive;"; }
    std::string made;
};

using ReviveOffer = test::GameStage;

TEST_F(ReviveOffer, IsShownOnceAndAnswersItsLatestCaller) {
    const auto first = eng::makeRef<Choices>();
    const auto second = eng::makeRef<Choices>();
    BattleRevive::showRevive(first.get(), &Choices::giveUp, &Choices::revive);
    // The offer is already open, so no second one is added. The open one now answers to this
    // caller, and the first never hears from it.
    BattleRevive::showRevive(second.get(), &Choices::giveUp, &Choices::revive);
    EXPECT_EQ(all<BattleRevive>().size(), 1);
    EXPECT_THAT(texts(), ::testing::Contains(std::to_string(kRevivePrice)));
    tap("onReviveClick");
    EXPECT_FALSE(shown<BattleRevive>());

    // Once answered, the offer is gone and can be shown anew, which adds the second answer to the
    // same record.
    BattleRevive::showRevive(second.get(), &Choices::giveUp, &Choices::revive);
    tap("onCancelClick");
    EXPECT_EQ(first->made, "");
    EXPECT_EQ(second->made, "revive;give up;");
}

using FallenTeam = test::ScreenTest;

TEST_F(FallenTeam, IsOfferedTheReviveAgainUntilItGivesUp) {
    playAtHome();
    test::BattleBot bot(*this);
    bot.setTeam({13});
    bot.enter(10305);
    ASSERT_EQ(bot.playToEnd(), test::BattleBot::State::Lost);
    tap("onCancelClick");
    // Saying no to giving up leads back to the offer, so the revive can still be taken.
    tapCaption("btn_no");
    tap("onReviveClick");
    ASSERT_EQ(bot.playToEnd(), test::BattleBot::State::Lost);
    bot.giveUp();
    EXPECT_TRUE(hub().isRunning());
    // The team fell twice but was revived once. Giving up must not send, and so must not charge
    // for, another revive.
    EXPECT_EQ(requests(cmd::kRevive).size(), 1);
}

} // namespace
