/*
 * Checks the older reward hub: its weekly sign-in, its lists of goals and its monthly calendar,
 * together with the badges that count what can be claimed. The fixture opens the hub on the
 * player's second day. Tests then press tabs and claims, or push new state first and open the
 * screen again so that it is read.
 */
#include "CData.h"
#include "HostInterface.h"
#include "tests/game/rewards/RewardsTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class OlderHub : public test::RewardsGame {
protected:
    OlderHub() {
        playAtHome();
        // Midnight has to pass before the hub opens, since the tests rely on the second day, as in
        // "Day 2" and "Days played: 2/2".
        sleepOver();
        hub().openJl_main();
    }

    /// The picture of one of the hub's badges; empty while it is hidden.
    [[nodiscard]] std::string badge(const std::string& name) const {
        const auto* sprite = hub().screen(HubScreen::OlderRewards)->find<eng::Sprite>(name);
        return sprite->isVisible() ? sprite->pictureName() : "";
    }
};

TEST_F(OlderHub, TheWeeklyClaimIsRememberedByThePanel) {
    EXPECT_EQ(textOf("label_lq"), "Day 2");
    press("lingjiang_lingqu02");
    EXPECT_THAT(boxText(), HasSubstr("100"));
    press("sure1");
    EXPECT_THAT(badge("cishu_01"), IsEmpty());

    press("google");
    press("view1");
    EXPECT_FALSE(hostCalls(HostCall::Achievement).back().has("index"));
    // Coming back to the tab must not enable the used button again.
    press("lingjiang_qiandao");
    EXPECT_FALSE(isEnabled("lingjiang_lingqu02"));
}

TEST_F(OlderHub, AClaimedGoalLeavesItsList) {
    press("lingjiang_shengji");
    EXPECT_THAT(badge("cishu_02"), HasSubstr("cishu_3"));
    EXPECT_FALSE(inRow(3, "lingjiang_lingqu")->isEnabled());
    // The refusal brings a record as well, yet the goal must stay in the list. The next press gets
    // the ordinary answer: the goal goes, level 15 moves up into row 1 and the badge falls from 3
    // to 2.
    prepareReply(cmd::kClaimLevelReward, R"({"result": false, "lvrecord": 2})");
    pressInRow(1, "lingjiang_lingqu");
    EXPECT_EQ(textInRow(1, "label_level"), "Reach level 10");
    pressInRow(1, "lingjiang_lingqu");
    press("sure1");
    EXPECT_EQ(textInRow(1, "label_level"), "Reach level 15");
    EXPECT_EQ(inRow<eng::Label>(1, "label_level")->anchor(), eng::Vec2());
    EXPECT_THAT(badge("cishu_02"), HasSubstr("cishu_2"));

    press("lingjiang_leiji");
    EXPECT_EQ(textInRow(0, "label_level"), "Days played: 2/2");
    EXPECT_EQ(inRow<eng::Label>(0, "label_level")->anchor(), eng::Vec2(0, 0.5F));
    pressInRow(0, "lingjiang_lingqu");
    // The claimed goal has gone and the next one, still short of its 5 days, has taken its row.
    // Nothing is left to claim, so the badge is hidden.
    EXPECT_EQ(textInRow(0, "label_level"), "Days played: 2/5");
    EXPECT_THAT(badge("cishu_04"), IsEmpty());
}

TEST_F(OlderHub, LevelsPastTheMaskAreUnclaimed) {
    Json::Value rows = jsonArray();
    for (int level = 1; level <= 33; ++level)
        rows.append(jsonObject({{"result", level}, {"money", level}}));
    const Json::Value table = jsonObject({{"type", RewardType::Level}, {"resultValue", rows}});
    push(cmd::kRewardTables, writeJson(jsonObject({{"result", true}, {"data", jsonArray({table})}})));
    // All 32 bits of the record are set, which claims levels 1 to 32. Level 33 lies past them and
    // is the one goal left, hence a badge of 1 for a player of level 40.
    push(cmd::kSignInState, R"({"result": true, "data": {"lvrecord": -1}})");
    gameData().playerRecord.level = 40;
    // The hub was opened by the constructor, before the new table and record came, so it is left
    // and opened again.
    hub().openzhuangtaiLoad();
    hub().openJl_main();
    EXPECT_EQ(badge("cishu_02"), "ccbResources/out_ui/cishu_1.png");
    press("lingjiang_shengji");
    EXPECT_EQ(shown<ListView>()->table()->cellCount(), 3);
    EXPECT_EQ(textInRow(0, "label_level"), doChinese("level", 33));
}

TEST_F(OlderHub, TheCalendarClaimsTheSignedDaysAndIsRedrawn) {
    // Four days are signed and two claimed, so 4 - 2 = 2 wait for the claim. Once the reply names
    // day 4, none wait and four are stamped.
    push(cmd::kSignInState, R"({"result": true, "data": {"totalsignDay": 4, "monthLogin": 2}})");
    press("lingjiang_yuefen");
    EXPECT_EQ(countPictures("/qiandao.png"), 2);
    prepareReply(cmd::kClaimMonthSign, R"({"result": true, "rewardDay": 4, "rewardInfo": {"point": 200}})");
    press("lingqu");
    EXPECT_EQ(countPictures("/qiandao.png"), 0);
    EXPECT_EQ(countPictures("qiandao_lingqu.png"), 4);
    EXPECT_THAT(all<heroItem>(), SizeIs(25));
    EXPECT_FALSE(isEnabled("lingqu"));
}

} // namespace
