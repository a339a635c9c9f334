/*
 * Checks what a server tells its clients and what it keeps when a character changes, from grants
 * and teams to stamina, levels, purchases and codes. A test either changes the character directly
 * with `edit`, which also gathers the resulting pushes, or sends a command as a client would, and
 * then compares replies, pushes and the `saved` character. `refusal` gives the text "accepted" for
 * a command that went through, so one helper serves both outcomes. Time stands still unless a test
 * adds to `now`. A change made through `server->edit`, or one that reaches another client, needs
 * `collectPushes` on that client before its pushes are looked at.
 */
#include "tests/server/ServerTest.h"

using server::Player;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Hub = test::ServerTest;

// `pairs` is a list of [pet, position] pairs. The team index travels along even when only the
// pairs matter, so it defaults to 1, which is accepted.
Json::Value teamChange(const Json::Value& pairs, int teamIndex = 1) {
    return jsonObject({{"petPosList", pairs}, {"teamIndex", teamIndex}});
}

// The pair sits in an outer list, as `teamChange` takes it: place(77, 4) gives [[77, 4]], pet
// first.
Json::Value place(int petId, int position) {
    Json::Value pairs = jsonArray();
    pairs.append(jsonArray({petId, position}));
    return pairs;
}

} // namespace

TEST_F(Hub, ChangesArePushedAndNothingElse) {
    auto& client = newPlayer();
    // An edit that changes nothing is the baseline: without it, the pushes below could be ones
    // that follow any edit.
    edit(client, [](Player&) {});
    EXPECT_THAT(client.pushes, IsEmpty());

    std::vector<int> ids;
    edit(client, [&](Player& me) { ids = me.grant({.coins = 5, .pets = {48, 48, 1}, .materials = {{3, 2}}}); });
    std::vector<int> pushed = client.pushedCommands();
    std::erase(pushed, cmd::kTargetTaskProgress); // the collection has grown
    // ElementsAre fixes the order as well: pets, materials, then the player's info, each pushed
    // once although three pets were granted.
    EXPECT_THAT(pushed, ElementsAre(cmd::kPetsChanged, cmd::kMaterials, cmd::kPlayerInfo));
    std::vector<int> isNew;
    for (const JsonView pet : client.pushed(cmd::kPetsChanged)["change"])
        isNew.push_back(pet["newCollect"].asInt());
    // Of the pets 48, 48 and 1 only the first counts as new: the second repeats it, and a new
    // player's collection does not gain from pet 1.
    EXPECT_THAT(isNew, ElementsAre(1, 0, 0));

    edit(client, [&](Player& me) {
        me.takePet(ids[0]);
        me.spendMaterial(3, 2);
    });
    EXPECT_THAT(client.pushed(cmd::kPetsChanged)["del"].asInts(), ElementsAre(ids[0]));
    // Two granted less two spent leaves 0, and the material is still listed with that count, so
    // that a client can drop it. Comparing the whole text also shows that no other material is
    // pushed.
    EXPECT_EQ(writeJson(client.pushed(cmd::kMaterials)["data"]["stufflist"].raw()), "[{\"count\":0,\"tempid\":3}]\n");
}

TEST_F(Hub, ARefusalUndoesTheChangesToEveryone) {
    auto& payer = newPlayer("Payer");
    auto& payee = newPlayer("Payee");
    const int coins = saved(payer).coins;
    // The payee is paid before the payer is charged, so a refusal by `spendCoins` comes when the
    // other character has already changed; that change must be undone too. The payee is found by
    // "payee" although the name is "Payee".
    const auto transfer = [&](int amount) {
        server->edit(payer.characterId, [&](Player& me) {
            me.world.findPlayer("payee")->grant({.coins = amount});
            me.spendCoins(amount);
        });
    };
    // One coin more than the payer owns, then a negative amount. The refusal leaves `edit` as an
    // exception, and nothing of either transfer may remain.
    EXPECT_THROW(transfer(coins + 1), server::Refusal);
    EXPECT_THROW(transfer(-1), server::Refusal);
    transfer(coins);
    payee.collectPushes();
    ASSERT_THAT(payee.pushedCommands(), ElementsAre(cmd::kPlayerInfo));
    // Both new players start with the same coins, so the payee ends at twice that number only if
    // neither refused transfer left a trace. The single push above shows that the refused ones
    // were not announced either.
    EXPECT_EQ(payee.pushed(cmd::kPlayerInfo)["data"]["coin"].asInt(), 2 * coins);
}

TEST_F(Hub, ABagTooBigForOneFrameArrivesWhole) {
    auto& client = newPlayer();
    // The parentheses matter: they make 1000 elements of the value 200, where braces would make a
    // list of the two numbers.
    edit(client, [](Player& me) { me.grant({.pets = std::vector(1000, 200)}); });
    // The reply holds a first part of the bag and the pushes after it bring the rest as changes.
    // Both are added up, since neither needs to be complete alone; a lost or repeated pet would
    // change the sum.
    int count = client.call(cmd::kPetList)["data"]["petlist"].size();
    client.collectPushes();
    for (const auto& push : client.pushes)
        count += push.body["change"].size();
    EXPECT_EQ(count, std::ssize(saved(client).pets));
}

TEST_F(Hub, LockingIsPushedBeforeItsReplyAndProtectsThePet) {
    auto& client = newPlayer();
    int petId = 0;
    edit(client, [&](Player& me) { petId = me.addPet(13).id; });
    // The request names no wanted state, so each call flips the lock: 1, 0, 1. The odd number of
    // calls leaves the pet locked for the check after the loop.
    for (const int locked : {1, 0, 1}) {
        client.call(cmd::kLockPet, jsonObject({{"petId", petId}}));
        EXPECT_EQ(client.pushed(cmd::kPetsChanged)["change"][0]["lock_status"].asInt(), locked);
    }
    EXPECT_THROW(edit(client, [&](Player& me) { me.takePet(petId); }), server::Refusal);
    // This pet was not locked here; leading is enough to keep it from being taken.
    EXPECT_THROW(edit(client, [&](Player& me) { me.takePet(me.leader().id); }), server::Refusal);
}

TEST_F(Hub, TeamsAreCheckedAndEmptyPlacesLeftOut) {
    auto& client = newPlayer();
    const auto before = saved(client).teams;
    // Pet 0 empties a place. Places run from 1 to 20, four to a team, so 17 = 4 * 4 + 1 is the
    // first of the fifth team, and that one may not be empty.
    EXPECT_EQ(client.refusal(cmd::kSaveTeams, teamChange(place(0, 17))), "server_teamNeedsLeader");
    EXPECT_EQ(client.refusal(cmd::kSaveTeams, teamChange(place(77, 4))), "server_noSuchPet");
    // The first pet of the saved teams put at place 4 as well, a place past 20 and a team past 5.
    // The last has no pairs, so only its index can be at fault.
    for (const auto& bad :
         {teamChange(place(before[0], 4)), teamChange(place(before[0], 21)), teamChange(jsonArray(), 6)})
        EXPECT_EQ(client.refusal(cmd::kSaveTeams, bad), server::kBadRequest);
    // None of the refused saves may have been applied in part.
    EXPECT_EQ(saved(client).teams, before);

    // The highest place and the highest team index are both still accepted.
    client.call(cmd::kSaveTeams, teamChange(place(before[1], 20), 5));
    const JsonView teams = client.call(cmd::kTeams)["data"];
    EXPECT_EQ(teams["teamIndex"].asInt(), 5);
    std::vector<int> positions;
    for (const JsonView member : teams["matrix"])
        positions.push_back(member["pos"].asInt());
    // The five leaders' places and the one just filled must be there; a superset, because the
    // starting teams may fill others. Place 19 is empty and is missing from the reply instead of
    // being listed without a pet.
    EXPECT_THAT(positions, ::testing::IsSupersetOf({1, 5, 9, 13, 17, 20}));
    EXPECT_THAT(positions, ::testing::Not(::testing::Contains(19)));
}

TEST_F(Hub, StaminaGrowsFromTheMomentItIsSpentUpToItsLimit) {
    auto& client = newPlayer();
    const int full = saved(client).stamina;
    // Time spent at full stamina must not count: were growth measured from the start of the game,
    // these 5000 seconds would bring points at once.
    now += 5000;
    const server::Time spentAt = now;
    edit(client, [](Player& me) { me.spendStamina(3); });

    // Moving the clock does nothing by itself: the heartbeat makes the server look at it, and the
    // push has to be collected. If stamina did not change there is no push, and the view returned
    // does not exist.
    const auto afterWaiting = [&](int seconds) {
        now += seconds;
        server->heartbeat();
        client.collectPushes();
        return client.pushed(cmd::kPlayerInfo)["data"];
    };
    EXPECT_FALSE(afterWaiting(599).exists());
    // 599 + 700 = 1299 seconds hold two whole steps of 600, so of the 3 points spent 2 are back.
    // The time told is that of the last point, spentAt + 1200; the 99 seconds left over count
    // towards the next.
    const JsonView grown = afterWaiting(700);
    EXPECT_EQ(grown["tili"].asInt(), full - 1);
    EXPECT_EQ(grown["energytime"].asInt64(), spentAt + 1200);
    EXPECT_EQ(afterWaiting(90000)["tili"].asInt(), full);
    EXPECT_FALSE(afterWaiting(90000).exists());
}

TEST_F(Hub, LevelsRefillTheStaminaAndWaitForTheTutorial) {
    auto& client = newPlayer();
    edit(client, [](Player& me) {
        me.spendStamina(5);
        // Far more experience than level 4 needs, yet the level stops there while the tutorial
        // runs.
        me.gainExperience(100'000);
    });
    const JsonView info = client.pushed(cmd::kPlayerInfo)["data"];
    EXPECT_EQ(info["level"].asInt(), 4);
    EXPECT_EQ(info["tili"].asInt(), info["maxtili"].asInt());

    client.send(cmd::kGuideStep, jsonObject({{"guideId", 10005}}));
    client.collectPushes();
    // Once the tutorial step is reported, a single point is enough for level 5, which is then
    // broadcast with the player's name.
    edit(client, [](Player& me) { me.gainExperience(1); });
    EXPECT_EQ(writeJson(client.pushed(cmd::kBroadcast).raw()), R"({"paramList":["Tester","5",""],"type":6})"
                                                               "\n");
}

TEST_F(Hub, CrystalsBuyStaminaAndBagRoom) {
    auto& client = newPlayer();
    EXPECT_EQ(client.refusal(cmd::kBuyEnergy), "server_staminaFull");
    const int bagSize = client.call(cmd::kPlayerInfo)["data"]["packageSize"].asInt();
    edit(client, [](Player& me) {
        me.stamina = 0;
        // Exactly the price of both purchases, so that 0 is left after them and a further one must
        // fail for lack of crystals.
        me.crystals = me.tables.configValue("buyEnergyMoney") + me.tables.configValue("buyPackageSizeMoney");
    });

    EXPECT_EQ(client.call(cmd::kBuyEnergy)["message"].asString(), "");
    EXPECT_EQ(client.call(cmd::kBuyPackageSize)["count"].asInt(), bagSize + 5);
    const JsonView info = client.pushed(cmd::kPlayerInfo)["data"];
    EXPECT_EQ(info["tili"].asInt(), info["maxtili"].asInt());
    EXPECT_EQ(info["gold"].asInt(), 0);
    EXPECT_EQ(client.refusal(cmd::kBuyPackageSize), "server_lackCrystals");
}

TEST_F(Hub, APurchaseIsCreditedAndOpensItsVipPackageOnce) {
    auto& client = newPlayer();
    const int crystals = saved(client).crystals;
    const Json::Value first = jsonObject({{"level", 1}});
    EXPECT_EQ(client.refusal(cmd::kBuyVipPackage, first), "server_vipTooLow");
    // The character is right here and the product is not; in the next line product 1 is right, as
    // the credit below shows, and the character is not.
    EXPECT_FALSE(server->creditPurchase(client.characterId, 8));
    EXPECT_FALSE(server->creditPurchase(1, 1));
    EXPECT_NE(client.refusal(cmd::kReceipt, jsonObject({{"receipt", "forged"}})), "accepted");

    EXPECT_TRUE(server->creditPurchase(client.characterId, 1));
    client.collectPushes();
    EXPECT_EQ(client.pushedCommands().back(), cmd::kPlayerInfo);
    EXPECT_THAT(client.pushed(cmd::kVipInfo)["data"]["reward"].asInts(), ElementsAre(1));
    EXPECT_TRUE(client.pushed(cmd::kPlayerInfo)["data"]["firstRecharge"].asBool());
    EXPECT_TRUE(server->creditPurchase(client.characterId, 1));
    // The first purchase of product 1 counts 120 and its repeat 60, so a purchase may be repeated
    // but does not bring the same again.
    EXPECT_EQ(saved(client).crystals, crystals + 120 + 60);

    const int coins = saved(client).coins;
    EXPECT_EQ(client.refusal(cmd::kBuyVipPackage, first), "accepted");
    EXPECT_EQ(client.refusal(cmd::kBuyVipPackage, first), server::kAlreadyClaimed);
    // Two requests, one payment: the second was refused as already claimed.
    EXPECT_EQ(saved(client).coins, coins + 5000);
    EXPECT_THAT(client.call(cmd::kVipInfo)["data"]["reward"].asInts(), IsEmpty());

    // Unlike product 1, this one can be credited to a character a single time.
    EXPECT_TRUE(server->creditPurchase(client.characterId, 11));
    EXPECT_FALSE(server->creditPurchase(client.characterId, 11));
}

TEST_F(Hub, AGiftCodePaysOnce) {
    auto& client = newPlayer();
    const int crystals = saved(client).crystals;
    const JsonView gift = client.call(cmd::kRedeemCode, jsonObject({{"code", " welcome"}}))["data"];
    // The code was first sent in small letters with a space in front. That it now counts as used
    // shows that neither case nor outer spaces make a different code.
    EXPECT_EQ(client.refusal(cmd::kRedeemCode, jsonObject({{"code", "WELCOME"}})), "server_codeUsed");
    EXPECT_EQ(client.refusal(cmd::kRedeemCode, jsonObject({{"code", "   "}})), "server_codeUnknown");
    EXPECT_GT(gift["gold"].asInt(), 0);
    EXPECT_EQ(saved(client).crystals, crystals + gift["gold"].asInt());
}
