/*
 * Opens the leaderboards from the home screen and checks how their tabs, requests and rows behave.
 * Switching boards has to send the right ranking command and change the page that the host is
 * asked to show. The tab bar depends on the list of open events, which the tests set before a
 * board is opened, while rows come from replies pushed to an open board.
 */
#include "CData.h"
#include "HostInterface.h"
#include "engine/text/DigitLabel.h"
#include "tests/game/rewards/RewardsTest.h"

namespace {

using testing::SizeIs;

class LeaderboardScreen : public test::RewardsGame {
protected:
    LeaderboardScreen() { playAtHome(); }
};

TEST_F(LeaderboardScreen, TheTabsLeadToEachBoardWithItsCommandAndItsServicesPage) {
    const struct {
        const char* button;
        HubScreen board;
        int command, page;
        const char* caption;
    } steps[] = {{"ranking", HubScreen::StageLeaders, cmd::kStageRanking, 3, "Stages"},
                 {"hitsBtn_callBack", HubScreen::HitsLeaders, cmd::kHitsRanking, 1, "Best combo"},
                 {"otherTab_callBack", HubScreen::OtherLeaders, cmd::kHitsRanking, 1, "Best combo"},
                 {"costTab_callBack", HubScreen::SpendingLeaders, cmd::kCostRanking, 1, " Crystals"},
                 {"hitsTab_callBack", HubScreen::HitsLeaders, cmd::kHitsRanking, 1, "Best combo"},
                 {"chapter", HubScreen::StageLeaders, cmd::kStageRanking, 3, "Stages"}};
    // Events 7 and 100 together bring the bar that holds the tabs pressed below.
    gameData().openEventIds = jsonArray({7, 100});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        // Several steps share a command, so earlier requests are dropped to let the check count
        // those of this press alone.
        forgetRequests();
        press(step.button);
        EXPECT_TRUE(hub().isOpen(step.board));
        EXPECT_THAT(requests(step.command), SizeIs(1));
        EXPECT_EQ(textInRow(0, "label_lvStr"), step.caption);
        press("gamecenter");
        EXPECT_EQ(hostCalls(HostCall::Leaderboards).back()["type"].asInt(), step.page);
    }
}

TEST_F(LeaderboardScreen, TheTabBarFollowsTheOpenEvents) {
    const std::pair<std::vector<int>, const char*> bars[] = {
        {{}, "tabBtnNode"}, {{7}, "tabBtnNode1"}, {{100, 7}, "tabBtnNode2"}, {{7, 7, 7}, "tabBtnNode"}};
    for (const auto& [events, bar] : bars) {
        gameData().openEventIds = jsonArray(events);
        hub().openHitsRankingPanel();
        EXPECT_NE(named(bar), nullptr) << bar;
        EXPECT_THAT(nodes([](eng::Node& node) { return node.name().starts_with("tabBtnNode"); }), SizeIs(1));
        // This board shows the same bar whatever the events are, even with none open.
        hub().openOtherRankingPanel();
        EXPECT_NE(named("tabBtnNode2"), nullptr);
    }
}

// The reply mixes the player's own row, one without a pet, an entry that is no object and another
// player. The odd entries keep their places, which is why the other player is in row 3.
TEST_F(LeaderboardScreen, AReplyReplacesTheRowsOfWhichOnlyOthersOfferFriendship) {
    press("ranking");
    push(cmd::kStageRanking, fmt::format(R"({{"result": true, "data": [
        {{"nickname": "Me", "id": {}, "count": 9, "index": 0, "petInfo": {{"chaid": 1, "tempid": 1}}}},
        {{"nickname": "Petless", "id": 7, "index": 1}}, 5,
        {{"nickname": "Other", "id": 8, "count": 2, "index": 3, "petInfo": {{"chaid": 2, "tempid": 5}}}}]}})",
                                         gameData().getCharactorId()));
    // A refused reply must leave the rows of the previous one standing.
    push(cmd::kStageRanking, R"({"result": false})");
    EXPECT_THAT(all<ListView>(), SizeIs(1));
    EXPECT_EQ(countPictures("ranking_02a.png"), 3);
    EXPECT_EQ(countPictures("ranking_02b.png"), 1);
    EXPECT_EQ(countPictures("ranking_02c.png"), 1);
    // The reply counts places from 0 and the label from 1.
    EXPECT_EQ(inRow<eng::DigitLabel>(0, "label_ranking")->text(), "1");
    EXPECT_FALSE(inRow(0, "friend")->isEnabled());
    EXPECT_EQ(inRow<eng::Label>(0, "label_lvStr")->color(), inRow<eng::Label>(0, "label_chapter")->color());
    EXPECT_FALSE(sees("Petless"));

    pressInRow(3, "friend");
    EXPECT_EQ(lastRequest(cmd::kAddFriend)["friendId"].asInt(), 8);
    EXPECT_TRUE(hub().isOpen(HubScreen::StageLeaders));
}

} // namespace
