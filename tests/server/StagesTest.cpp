/*
 * Plays the server's stage commands through a test client: starting a battle, reporting progress,
 * listing event chapters and claiming star rewards. The tests bend a new or a veteran player with
 * edit, send a request, mostly one built by start, and compare the reply with fixed values or with
 * the player as saved afterwards. Refusals are compared by message key, so where several
 * conditions fail at once, the tests also fix the order in which the server checks them.
 */
#include "server/features/BattleStart.h"
#include "tests/server/ServerTest.h"

using server::Player;
using server::StartedBattle;
using ::testing::Contains;

namespace {

using Stages = test::ServerTest;

// A stage id begins with its chapter: start(10204) sends zhengjie 102 and zhanyi 10204, as the
// integer division drops the last two digits.
Json::Value start(int stage, int type = DungeonType::Adventure) {
    return jsonObject({{"type", type}, {"zhengjie", stage / 100}, {"zhanyi", stage}});
}

} // namespace

TEST_F(Stages, TheFirstBattleCostsNothingAndDropsNothing) {
    auto& client = newPlayer();
    edit(client, [](Player& me) { me.stamina = 0; });
    // Compares the whole text, down to key order and final newline, so even an added empty member
    // fails here. With stamina 0, success also shows that none was asked for.
    EXPECT_EQ(writeJson(client.call(cmd::kBattleStart, start(10101)).raw()), R"({"data":{},"message":"","result":true})"
                                                                             "\n");
    EXPECT_EQ(client.call(cmd::kStageProgress)["zhangjie"].asInt(), 0);
}

TEST_F(Stages, AStartIsCheckedAndARefusedOneCostsNothing) {
    auto& client = veteran();
    EXPECT_EQ(client.refusal(cmd::kBattleStart, start(10205)), "server_stageClosed");
    EXPECT_EQ(client.refusal(cmd::kBattleStart, start(30201, 3)), "server_lackTicket");
    // The last of these is a stage that the calls below start as type 3, so the type has to fit
    // the stage.
    for (const auto& bad : {start(10199), start(99901), start(30101, 1)})
        EXPECT_EQ(client.refusal(cmd::kBattleStart, bad), server::kBadRequest);

    // The edits below pile up: stamina stays too low while the bag fails too, and both still fail
    // when the level does. The expected messages therefore pin the order level, bag, stamina.
    const auto tickets = saved(client).tickets;
    edit(client, [](Player& me) { me.stamina = 4; });
    EXPECT_EQ(client.refusal(cmd::kBattleStart, start(30101, 3)), "server_lackStamina");
    edit(client, [](Player& me) { me.extraBagSlots = -100; });
    EXPECT_EQ(client.refusal(cmd::kBattleStart, start(30101, 3)), "server_bagFull");
    edit(client, [](Player& me) { me.level = 4; });
    EXPECT_EQ(client.refusal(cmd::kBattleStart, start(30101, 3)), "server_levelTooLow");
    EXPECT_EQ(saved(client).tickets, tickets);
    EXPECT_FALSE(saved(client).section<StartedBattle>().running);
}

TEST_F(Stages, WhatIsPromisedIsRememberedAndCarriedByAMonsterOfItsWave) {
    auto& client = veteran();
    const Tables tables(packFolderReader(options.packFolder, options.cipherKey));
    const auto& stage = *tables.getZhanYi(102, 10204);
    server::Reward all;
    for (int battle = 0; battle < 20; ++battle) {
        // Exactly the price of one battle, so a pushed tili of 0 proves that neither more nor less
        // was taken.
        edit(client, [&](Player& me) { me.stamina = stage.need_energy; });
        const JsonView waves = client.call(cmd::kBattleStart, start(stage.id))["data"];
        ASSERT_EQ(client.pushed(cmd::kPlayerInfo)["data"]["tili"].raw(), 0);

        // A need_energy of 6 would give 600 coins and 300 more for the event, 900 in all, before
        // any drops.
        server::Reward promised{.coins = 150 * stage.need_energy}; // the chapter's event adds half
        for (const std::string& wave : waves.memberNames()) {
            const JsonView drop = waves[wave];
            // A wave's name is its index in mconfig written as text; at() throws if the reply
            // names a wave that the stage lacks.
            const auto* row = tables.getConfigOftb_mconfig(std::to_string(stage.mconfig.at(std::stoi(wave))));
            EXPECT_THAT(row->monsterid, Contains(drop["monst"].asInt()));
            promised.coins += drop["money"].asInt();
            if (drop["petid"].asInt() != 0)
                promised.pets.push_back(drop["petid"].asInt());
            if (drop["stuffid"].asInt() != 0)
                ++promised.materials[drop["stuffid"].asInt()];
        }
        EXPECT_EQ(saved(client).section<StartedBattle>().prize, promised);
        all += promised;
    }
    // A single battle need not drop a pet or a material, so they are expected only in the sum of
    // all twenty.
    EXPECT_FALSE(all.pets.empty());
    EXPECT_FALSE(all.materials.empty());
}

TEST_F(Stages, TicketStagesAreReportedWithBothOtherKinds) {
    auto& client = newPlayer();
    edit(client, [](Player& me) {
        me.stages = {{10101, {101, {1, 0, 1}}}, {20101, {201, {1, 1, 1}, true}}, {30101, {301, {1, 0, 0}}}};
        me.tickets = {{1, 2}, {2, 0}};
    });
    const JsonView progress = client.call(cmd::kStageProgress);
    EXPECT_EQ(progress["zhangjie"].asInt(), 101);
    EXPECT_EQ(progress["zhanyi"].asInt(), 10101);
    // 10101 is listed only here and 20101 only among the events, but 30101 has to be in both.
    EXPECT_EQ(progress["data"].raw(), parseJson(R"([
        {"zhangjie": 101, "zhanyi": 10101, "star_conditions": [1, 0, 1], "rewardRec": 0},
        {"zhangjie": 301, "zhanyi": 30101, "star_conditions": [1, 0, 0], "rewardRec": 0}])")
                                          .raw());
    EXPECT_EQ(client.call(cmd::kEventProgress)["data"].raw(), parseJson(R"([
        {"fb_id": 201, "passId": [{"id": 20101, "star_conditions": [1, 1, 1], "rewardRec": 1}]},
        {"fb_id": 301, "passId": [{"id": 30101, "star_conditions": [1, 0, 0], "rewardRec": 0}]}])")
                                                                  .raw());

    std::map<int, server::Time> endTimes;
    for (const JsonView event : client.call(cmd::kOpenEventChapters)["data"])
        endTimes[event["fbIdList"][0].asInt()] = event["endTime"].asInt64();
    EXPECT_EQ(endTimes[201], kStart + 9 * kSecondsPerDay / 2) << "the night to Monday";
    // For a ticket chapter, endTime carries the number of tickets left, here 2, and no time.
    // Chapter 302 has none and is not listed; contains is used because [] would insert it.
    EXPECT_EQ(endTimes[301], 2);
    EXPECT_FALSE(endTimes.contains(302));
}

TEST_F(Stages, AStarRewardNeedsAllStarsAndIsPaidOnce) {
    auto& client = veteran();
    for (const int stage : {10201, 10204})
        EXPECT_EQ(client.refusal(cmd::kClaimStarReward, start(stage)), "server_starsMissing");
    EXPECT_EQ(client.refusal(cmd::kClaimStarReward, start(10203, DungeonType::TimedEvent)), server::kBadRequest);

    // Opens the reward again, whatever the veteran's record says, so that the first claim below is
    // paid and the second shows that paying sets the mark.
    edit(client, [](Player& me) { me.stages[10101].rewardClaimed = false; });
    const int coins = saved(client).coins;
    const JsonView reply = client.call(cmd::kClaimStarReward, start(10101));
    EXPECT_THAT((std::array{reply["zhangjie"].asInt(), reply["zhanyi"].asInt(), reply["fbType"].asInt()}),
                ::testing::ElementsAre(101, 10101, 1));
    EXPECT_EQ(client.pushed(cmd::kPlayerInfo)["data"]["coin"].asInt(), coins + 500);
    EXPECT_EQ(client.refusal(cmd::kClaimStarReward, start(10101)), server::kAlreadyClaimed);
}

TEST_F(Stages, ATicketChapterWithoutTicketsStaysListedUntilItsStarRewardIsClaimed) {
    auto& client = veteran();
    const auto listed = [&] { return client.call(cmd::kOpenEventChapters)["data"].size(); };
    const int before = listed();
    // The stage has all three stars and an unclaimed reward, which alone must add one chapter to
    // the list.
    edit(client, [](Player& me) { me.stages[30201] = {302, {1, 1, 1}}; });
    EXPECT_EQ(listed(), before + 1);
    client.call(cmd::kClaimStarReward, start(30201, DungeonType::TicketEvent));
    EXPECT_EQ(listed(), before);
}
