/*
 * Drives the guild screens with canned replies and checks both what they show and what they send.
 * A test opens a screen through the fixture, presses nodes by name, and reads back labels, columns
 * or the last recorded request. Opening another screen replaces the one before but keeps the game
 * data, so one screen's reply can decide what a later screen offers.
 */
#include "tests/game/social/GuildScreens.h"

namespace {

using ::testing::ElementsAre;

class Guild : public test::GuildScreens {
protected:
    Guild() { playAtHome(); }
};

TEST_F(Guild, OnlyASuccessfulReplyFillsTheHomeAndMakesTheLeader) {
    // The refused reply still carries a name and place 1, so the empty label and the missing
    // node_join show that the result flag counts before the data.
    prepareReply(cmd::kGuildInfo, R"({"result": false, "data": {"name": "No", "place": 1}})");
    open<GuildMain>();
    EXPECT_EQ(textOf("guild_name"), "");
    open<GuildManager>();
    EXPECT_FALSE(named("node_join"));

    open<GuildMain>(cmd::kGuildInfo, kInfo);
    EXPECT_EQ(textOf("guild_name"), "Bank Shot Club");
    EXPECT_TRUE(gameData().guildReplies.empty());
    open<GuildManager>();
    EXPECT_TRUE(named("node_join"));
    open<GuildStatus>(cmd::kGuildInfo, kInfo);
    EXPECT_EQ(textOf("g_exp"), "5230");
}

TEST_F(Guild, AReplyThatNobodyWaitedForAnswersNoLaterRequest) {
    open<GuildMain>(cmd::kGuildInfo, kInfo);
    // No request is outstanding, so this reply stays in guildReplies with exp 1. The next screen
    // must show its own answer, 5230, not the stored one.
    push(cmd::kGuildInfo, R"({"result": true, "data": {"exp": 1}})");
    EXPECT_EQ(gameData().guildReplies.at(cmd::kGuildInfo)->reply().data()["exp"].asInt(), 1);
    open<GuildStatus>(cmd::kGuildInfo, kInfo);
    EXPECT_EQ(textOf("g_exp"), "5230");
}

TEST_F(Guild, TheListsShowTheirEntriesWhateverTheyHold) {
    open<GuildMembers>(cmd::kGuildMembers, kPlayers);
    EXPECT_THAT(columnTexts("position"), ElementsAre("Leader", "Deputy", "Member"));
    // A null entry and one with wrong types still make a row each; an object in place of the list
    // makes none.
    open<GuildMembers>(cmd::kGuildMembers, R"([null, {"icon": 9999, "name": []}])");
    EXPECT_EQ(column("position").size(), 2U);
    open<GuildMembers>(cmd::kGuildMembers, R"({"no": "list"})");
    EXPECT_TRUE(column("position").empty());

    open<GuildRank>(cmd::kGuildRanking, kGuilds);
    EXPECT_THAT(columnTexts("g_rank"), ElementsAre("1", "2", "3"));
    // Rows count from 0, so row 1 is guild 32 and row 2 the guild with id 0. The last application
    // is still for 32, as id 0 sends none.
    pressRow("g_name", 1);
    pressRow("g_name", 2);
    EXPECT_EQ(lastRequest(cmd::kGuildApply)["guildId"].asInt(), 32);
    press("fanhui");
    EXPECT_TRUE(hub().isOpen(HubScreen::Home));
}

TEST_F(Guild, AnAnswerThatSucceedsRefreshesTheApplications) {
    open<GuildApply>(cmd::kGuildApplications, kPlayers);
    pressRow("menu_no", 0);
    EXPECT_EQ(lastRequest(cmd::kGuildAnswerApplication)["result"].asInt(), 0);
    EXPECT_EQ(requests(cmd::kGuildApplications).size(), 1U);

    // Both replies must be queued before the press: the successful answer makes the screen ask for
    // the list again, and the empty list then clears the rows.
    answer(cmd::kGuildAnswerApplication, "{}");
    answer(cmd::kGuildApplications, "[]");
    pressRow("menu_yes", 1);
    EXPECT_EQ(lastRequest(cmd::kGuildAnswerApplication)["applyId"].asInt(), 12);
    EXPECT_EQ(lastRequest(cmd::kGuildAnswerApplication)["result"].asInt(), 1);
    EXPECT_TRUE(column("menu_yes").empty());
}

TEST_F(Guild, DonationsAndUpgradesAreSent) {
    open<GuildContribute>();
    press("contribute");
    EXPECT_TRUE(requests(cmd::kGuildDonate).empty());
    // Only the leading digits of the field are sent, so "12ab" donates 12.
    typeInto("label01", "12ab");
    press("contribute");
    EXPECT_EQ(lastRequest(cmd::kGuildDonate)["money"].asInt(), 12);

    open<GuildSkill>();
    answer(cmd::kGuildSkills, kSkills);
    // Row 1 is the second skill, and skill ids count from 1, hence skillId 2. Its level comes from
    // atkLevel, 5.
    pressRow("lvup1", 1);
    EXPECT_EQ(lastRequest(cmd::kGuildUpgradeSkill)["skillId"].asInt(), 2);
    EXPECT_EQ(textOf("lv2"), "5");
}

} // namespace
