/*
 * Opens the achievements from the hub's menu and checks the milestones, the list of badges and the
 * popup of a single badge. The tests change the screen with replies that are pushed to it or
 * prepared for the next request, so they can also send points and milestone numbers that normal
 * play would not give. Touch tests use positions in the list, as badges scroll behind the header.
 */
#include "CData.h"
#include "HostInterface.h"
#include "PlayerMgr.h"
#include "achievement/AchievementCnt.h"
#include "tests/game/rewards/RewardsTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AchievementScreen : public test::RewardsGame {
protected:
    AchievementScreen() {
        playAtHome();
        press("zhuye_qita");
        tapCaption("text_chengjiu");
        settle();
    }

    void pushProgress(int points, int milestone, const std::string& entries = "") {
        // The doubled braces are how fmt writes a single one, so the result is an ordinary JSON
        // object with the three values filled in.
        push(cmd::kAchievements, fmt::format(R"({{"result": true, "point": {}, "rewardIndex": {}, "data": [{}]}})",
                                             points, milestone, entries));
    }

    static const sAcRewardDec& milestone(int index) { return PlayerMgr::getAchRewardDecVec().at(index); }
};

TEST_F(AchievementScreen, MilestonesAreClaimedInTurnWhileThePointsSuffice) {
    const int crystals = gameData().crystalNum;
    for (int index = 0; index < 2; ++index) {
        press("reward");
        EXPECT_EQ(boxText(), getLanguageDec(milestone(index).dec));
        press("sure1");
    }
    EXPECT_EQ(gameData().crystalNum, crystals + 30);
    EXPECT_EQ(textOf("label_reward"), getLanguageDec(milestone(2).dec));
    // Two milestones are claimed and the third is shown, but the points do not reach it yet.
    EXPECT_FALSE(isEnabled("reward"));
    // Exactly the points the milestone asks for, which must already be enough.
    pushProgress(milestone(2).point, 2);
    EXPECT_TRUE(isEnabled("reward"));

    press("gamecenter");
    EXPECT_EQ(hostCalls(HostCall::Leaderboards).at(0)["type"].asInt(), 2);
    press("menuitemReturn");
    EXPECT_TRUE(hub().isOpen(HubScreen::OtherMenu));
}

TEST_F(AchievementScreen, AMilestoneIndexIsCheckedAtBothEnds) {
    const int count = static_cast<int>(PlayerMgr::getAchRewardDecVec().size());
    pushProgress(9999, -1);
    EXPECT_FALSE(isEnabled("reward"));
    pushProgress(9999, count - 1);
    // The replies -1 and count + 1 lie outside the range and are ignored. The index count is one
    // past the last milestone and is accepted, as it means that all have been claimed, so it has
    // to come last.
    for (const int index : {-1, count + 1, count}) {
        // Looks at the outcome of the round before: an ignored reply opens no box and leaves the
        // button ready for the next claim.
        EXPECT_THAT(boxText(), IsEmpty());
        ASSERT_TRUE(isEnabled("reward"));
        prepareReply(cmd::kClaimAchievementReward, fmt::format(R"({{"result": true, "rewardIndex": {}}})", index));
        press("reward");
    }
    press("sure1");
    EXPECT_TRUE(isEnabled("reward")) << "past the last milestone the button stays as it was";
    EXPECT_EQ(textOf("label_reward"), getLanguageDec(milestone(count - 1).dec));
    EXPECT_EQ(textOf("reward"), "Claim");
}

TEST_F(AchievementScreen, ASecondReplyReplacesTheListAndKeepsEarlierMarks) {
    // Counted before the push, since the marks from the first reply have to survive it and just
    // one may be added.
    const int earned = countPictures("ac_04.png");
    pushProgress(0, 0, R"({"type": 1, "question": 25}, {"type": 1, "question": 50},
                          {"type": 9, "question": [4, 8]}, {"type": 9, "question": [12]})");
    EXPECT_THAT(all<ListView>(), SizeIs(1));
    EXPECT_EQ(textOf("count"), "3");
    EXPECT_EQ(countPictures("ac_04.png"), earned + 1);
}

TEST_F(AchievementScreen, OnlyATapOnABadgeOpensItsPopup) {
    tapText("Trail Blazer");
    EXPECT_EQ(textOf("label_content"), "Clear 10 adventure stages.");
    EXPECT_EQ(textOf("label_acpoint"), "15");
    press("menuitemReturn");
    press("sure1");
    // Going back while the popup is open must not leave the screen behind it.
    ASSERT_TRUE(hub().isOpen(HubScreen::Achievements));

    drag({320, 300}, {320, 600});
    tapAt({225, 400}); // between two columns
    tapAt({130, 740}); // on the header, behind which badges have scrolled
    EXPECT_EQ(shown<AchievementCnt>(), nullptr);
}

TEST_F(AchievementScreen, ATapOpensTheBadgeWhereItWentDown) {
    // The first badge of a row is 172 wide, and the next one starts 18 points further on.
    const eng::Node* row = shown<ListView>()->rowAt(0);
    // The finger goes down at 166, inside the first badge, and comes up at 181, in the gap between
    // 172 and 190. The place where it went down decides.
    drag(row->toWindow({166, 90}), row->toWindow({181, 90}));
    EXPECT_NE(shown<AchievementCnt>(), nullptr);
}

} // namespace
