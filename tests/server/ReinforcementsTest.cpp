/*
 * Checks the pets of other players that are offered for hire, what a hire leaves behind, and when
 * it counts for the daily task. An offer has the lists "friend" and "notfriend"; a candidate's
 * "friendId" goes back to the server to hire its pet. The hire is then kept in the character's
 * `Hire` section until a battle starts with it.
 */
#include "rules/Tasks.h"
#include "server/features/Hire.h"
#include "tests/server/ServerTest.h"

namespace {

using Reinforcements = test::ServerTest;

Json::Value hiring(int playerId) {
    return jsonObject({{"friendId", playerId}});
}

TEST_F(Reinforcements, APlayerWithoutFriendsIsOfferedStrangersWithRealPets) {
    auto& client = newPlayer();
    const JsonView offer = client.call(cmd::kReinforcements);
    ASSERT_GT(offer["notfriend"].size(), 0);
    for (const JsonView candidate : offer["notfriend"]) {
        const server::Character owner = server->character(candidate["friendId"].asInt());
        EXPECT_NE(owner.id, client.characterId);
        // "chaid" is the pet's key among its owner's pets and "petId" its template. `at` throws if
        // the owner has no such pet, so an invented candidate fails the test.
        EXPECT_EQ(owner.pets.at(candidate["petObj"]["chaid"].asInt()).templateId, candidate["petId"].asInt());
    }
}

TEST_F(Reinforcements, AHireIsRememberedAndTellsFriendsFromStrangers) {
    auto& client = veteran();
    const JsonView offer = client.call(cmd::kReinforcements);
    // The stranger is hired while the friend's pet is still kept, so the second round also shows
    // that a new hire takes the place of the old.
    for (const bool isFriend : {true, false}) {
        const JsonView candidate = offer[isFriend ? "friend" : "notfriend"][0];
        const JsonView hired = client.call(cmd::kHireReinforcement, hiring(candidate["friendId"].asInt()));
        EXPECT_EQ(hired["isFriend"].asBool(), isFriend);
        EXPECT_EQ(hired["data"].raw(), candidate["petObj"].raw());
        EXPECT_EQ(saved(client).section<server::Hire>().ownerId, candidate["friendId"].asInt());
    }
    // No player at all, and the player itself.
    for (const int nobody : {0, client.characterId})
        EXPECT_EQ(client.refusal(cmd::kHireReinforcement, hiring(nobody)), "server_notForHire");
}

TEST_F(Reinforcements, OnlyAHireThatSetsOutAdvancesItsTask) {
    auto& client = veteran();
    const int owner = client.call(cmd::kReinforcements)["friend"][0]["friendId"].asInt();
    // Three hires before one battle: the count of 1 below shows that setting out is what counts,
    // not the hiring.
    for (int again = 0; again < 3; ++again)
        client.call(cmd::kHireReinforcement, hiring(owner));
    client.call(cmd::kBattleStart, jsonObject({{"type", 1}, {"zhengjie", 101}, {"zhanyi", 10102}}));
    const JsonView progress = client.pushed(cmd::kDailyTaskProgress);
    EXPECT_EQ(progress["taskType"].asInt(), TaskKind::Reinforcements);
    EXPECT_EQ(progress["tagCount"].asInt(), 1);
}

} // namespace
