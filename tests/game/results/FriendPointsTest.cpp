/*
 * Shows the screen that thanks the owner of a lent pet, without fighting a battle for it. Each
 * test first enters an empty battle, because showFriendPoints() fills the scene that this pushes,
 * and the stage and dungeon type chosen there decide which map opens afterwards. The owner comes
 * from stranger(), and setting "isFriend" on it switches the screen to its other set of buttons.
 */
#include "buzhen/newXiangQing.h"
#include "engine/core/Service.h"
#include "guide/GuideMgr.h"
#include "tests/game/results/ResultScreens.h"
#include "widgets/heroItem.h"

namespace {

class FriendPoints : public test::ResultScreens {
protected:
    void waitForMap(HubScreen map) {
        stepUntil([&] { return hub().isRunning() && hub().isOpen(map); }, "the map");
    }
};

TEST_F(FriendPoints, AStrangerCanBeAskedToBeAFriend) {
    enterEmptyBattle(10301);
    const Json::Value owner = stranger();
    showFriendPoints(owner);
    // The owner was last seen 90000 seconds ago, which is 25 hours and counts as one full day.
    EXPECT_EQ(textOf("label_day"), doChinese("friend_days", 1));
    EXPECT_EQ(textOf("tishi1"), doChinese("battle_give_poing", 10, savedCharacter().points));
    EXPECT_FALSE(named("queding2"));

    tap("queding");
    settle();
    EXPECT_EQ(lastRequest(cmd::kAddFriend)["friendId"].asInt(), owner["friendId"].asInt());
    EXPECT_NE(boxText(), "");
    tapCaption("btn_ok");
    waitForMap(HubScreen::AdventureStages);
}

TEST_F(FriendPoints, AReplyWithoutAMessageClosesItAtOnce) {
    enterEmptyBattle(10103);
    levelMap().setBattleResultJson({}, 101, 10105, DungeonType::Adventure);
    showFriendPoints(stranger());
    // The reply has to be prepared before the tap that sends the request. As it can't be parsed
    // there is no message to show, so the screen must close without a box and take the loading
    // sign away too.
    prepareReply(cmd::kAddFriend, "not JSON");
    tap("queding");
    waitForMap(HubScreen::AdventureChapters);
    EXPECT_FALSE(isLoading());
}

TEST_F(FriendPoints, AreSkippedWhenNoneWereEarned) {
    enterEmptyBattle(20101, DungeonType::TimedEvent);
    showFriendPoints(jsonObject());
    waitForMap(HubScreen::EventChapters);
}

TEST_F(FriendPoints, HoldingTheIconShowsThePetThatWasLent) {
    enterEmptyBattle();
    Json::Value owner = stranger();
    owner["isFriend"] = true;
    showFriendPoints(owner);
    EXPECT_FALSE(named("queding") || named("quxiao") || named("tishi2"));

    tap("micon");
    // Waits longer than a hold takes, so a popup that a short tap had started by mistake would be
    // open by now.
    wait(1);
    EXPECT_FALSE(shown<newXiangQing>());
    // The rectangle starts at the place holder's position whatever its anchor.
    eng::Node* place = named("micon");
    place->setAnchor({1, 1});
    const eng::Vec2 half = eng::Vec2(place->width(), place->height()) / 2;
    const eng::Vec2 corner = place->parent()->toWindow(place->position());
    // With its anchor at {1, 1} the node lies entirely before its position, so this point is the
    // middle of the node and yet outside the rectangle that reacts.
    hold(corner - half, 0.6);
    EXPECT_FALSE(shown<newXiangQing>());
    hold(corner + half, 0.6);
    ASSERT_TRUE(shown<newXiangQing>());
    EXPECT_TRUE(sees(zhujiemian::getPetTempInfo(44)->name));
    tap("fanhui");
    tap("queding2");
    stepUntil([] { return hub().isRunning(); });
}

TEST_F(FriendPoints, TheTutorialShowsItsOwnGuestAsAFriend) {
    enterEmptyBattle();
    // A fresh GuideMgr forgets the veteran's finished tutorial, so the two steps set next are the
    // ones that count.
    eng::service<GuideMgr>() = GuideMgr();
    GuideMgr::GetInstance()->setGuideIdState(7005, 1, false);
    GuideMgr::GetInstance()->setGuideIdState(8000, 0, false);
    showFriendPoints(stranger());
    // The owner passed in lent a pet of template 44 and is no friend, but the tutorial's guest
    // takes its place: template 200, without the button that asks for friendship.
    EXPECT_EQ(shown<heroItem>()->pet()->tempid, 200);
    EXPECT_FALSE(named("queding"));
}

} // namespace
