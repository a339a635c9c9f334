/*
 * Checks the arithmetic of enhancing and evolving pets, and the requests that spend, sell or
 * change them. The rules are called directly with hand-made traits or with the server's tables,
 * which withTables lends out. The requests go through a client whose pets were put in place by
 * give and whose message was built by feeding. What counts is the reply or refusal key, the pushes
 * that came with it and the saved character.
 */
#include "rules/GrowthRules.h"
#include "tests/server/ServerTest.h"

namespace {

class Growth : public test::ServerTest {
protected:
    // Returns the id of the new pet, which the requests need, not the template. The lambda writes
    // petId through a reference, so edit has to be finished when it returns.
    int give(test::TestClient& client, int templateId, int level = 1) {
        int petId = 0;
        edit(client, [&](server::Player& me) {
            petId = me.addPet(templateId).id;
            me.pet(petId).level = level;
        });
        return petId;
    }
    void withTables(const std::function<void(const Tables&)>& use) {
        edit(veteran(), [&use](server::Player& me) { use(me.tables); });
    }
    // The pet to improve goes under tid and the food under tid1, tid2 and so on: feeding(7, {8,
    // 9}) gives tid 7, tid1 8 and tid2 9. With no food only tid remains, which is the form an
    // evolution request takes.
    static Json::Value feeding(int base, const std::vector<int>& food) {
        Json::Value request = jsonObject({{"tid", base}});
        for (std::size_t i = 0; i < food.size(); ++i)
            request["tid" + std::to_string(i + 1)] = food[i];
        return request;
    }
};

TEST_F(Growth, FoodOfTheSameRaceIsHalvedPetByPet) {
    const FeedTraits base{.race = 1, .skill = 7};
    const FeedTraits kin{.race = 1, .skill = 7, .swallowExp = 3};
    const FeedTraits stranger{.level = 3, .race = 2, .swallowExp = 7};
    // Each pet's 3 is halved and rounded down to 1 before adding, which gives 2; halving the sum
    // of 6 would give 3.
    EXPECT_EQ(experienceGain(base, std::array{kin, kin}), 2);
    // The pet of another race counts in full with 9, and the kin adds its 1.
    EXPECT_EQ(experienceGain(base, std::array{stranger, kin}), 10);
    withTables([&](const Tables& tables) {
        // Only the two pets that share skill 7 with the base add to the chance, 25 each.
        EXPECT_EQ(skillUpChance(tables, base, std::array{kin, stranger, kin}), 50);
        EXPECT_EQ(skillUpChance(tables, stranger, std::array{stranger}), 0) << "it has no skill to raise";
    });
}

TEST_F(Growth, EveryEvolutionGivesTheNumbersOfItsPreview) {
    withTables([](const Tables& tables) {
        // Three different levels, so that a mix-up between the stats would change the result.
        const PetStats statLevels{3, 5, 7};
        for (const auto* from : tables.getAllTemplatePet()) {
            // A growpet of 0 marks a last form, which has nothing to compare.
            if (from->growpet == 0)
                continue;
            const auto* into = tables.getConfigOftb_pet_template(from->growpet);
            // A fatal check, because into is dereferenced on the next line.
            ASSERT_TRUE(into) << from->id;
            // The evolved pet starts again at level 1 but keeps its stat levels, and the preview
            // must agree with that for every pair in the tables.
            EXPECT_EQ(evolvedStats(*from, *into, statLevels), petStats(*into, 1, statLevels)) << from->id;
        }
    });
}

TEST_F(Growth, FourPetsWithTheSameSkillAreSureToRaiseIt) {
    auto& client = veteran();
    const int base = give(client, 2);
    client.call(cmd::kEnhance, feeding(base, {give(client, 1), give(client, 1), give(client, 1), give(client, 1)}));
    EXPECT_THAT(client.pushedCommands(), testing::IsSupersetOf({cmd::kPetsChanged, cmd::kPlayerInfo}));
    // Four pets with the same skill bring the chance to 100, so the result does not hang on luck.
    EXPECT_EQ(saved(client).pets.at(base).skillLevel, 2);
}

TEST_F(Growth, ARefusalCostsNothing) {
    auto& client = veteran();
    // The pets are set up so that each one fails for its own reason: base is below its highest
    // level, grown has reached it but lacks materials, and lastForm has nothing to evolve into.
    const int base = give(client, 2, 24);
    const int grown = give(client, 3, 40);
    const int lastForm = give(client, 4);
    const int snack = give(client, 238);
    const int locked = give(client, 238);
    std::vector<int> six(6);
    std::ranges::generate(six, [&] { return give(client, 238); });
    edit(client, [locked](server::Player& me) {
        me.pet(locked).locked = true;
        me.materials[13] = me.materials[10] = 0;
    });
    // Taken after the preparations, so any difference later on comes from a request that was
    // refused.
    const server::Character before = saved(client);
    const int member = before.teams[1];
    // The highest pet id of another player: a pet that exists but does not belong to this client.
    const int strangers = saved(veteran()).pets.rbegin()->first;
    const auto selling = [](const std::vector<int>& ids) { return jsonObject({{"tid", jsonArray(ids)}}); };

    // Several cases put a good snack beside a pet that may not be used. The whole request must be
    // refused then, and the snack must still be there afterwards. Naming the same pet twice is
    // refused as a pet that does not exist.
    const std::tuple<int, Json::Value, std::string> cases[] = {
        {cmd::kEnhance, feeding(base, {}), server::kBadRequest},
        {cmd::kEnhance, feeding(base, six), server::kBadRequest},
        {cmd::kEnhance, feeding(base, {base}), server::kBadRequest},
        {cmd::kEnhance, feeding(snack, {base}), server::kBadRequest},
        {cmd::kEnhance, feeding(base, {snack, snack}), "server_noSuchPet"},
        {cmd::kEnhance, feeding(base, {snack, strangers}), "server_noSuchPet"},
        {cmd::kEnhance, feeding(base, {snack, locked}), "server_petLocked"},
        {cmd::kEnhance, feeding(base, {member}), "server_petInTeam"},
        {cmd::kEvolve, feeding(base, {}), "petNoFullMax"},
        {cmd::kEvolve, feeding(lastForm, {}), "evolve_finalForm"},
        {cmd::kEvolve, feeding(grown, {}), "server_lackMaterials"},
        {cmd::kSellPets, selling({}), server::kBadRequest},
        {cmd::kSellPets, selling({snack, snack}), "server_noSuchPet"},
        {cmd::kSellPets, selling({snack, locked}), "server_petLocked"},
        {cmd::kSellPets, selling({member}), "server_petInTeam"},
        {cmd::kSynthesize, jsonObject({{"stuffId", 99}}), server::kBadRequest},
        {cmd::kSynthesize, jsonObject({{"stuffId", 14}}), "server_lackMaterials"},
    };
    for (const auto& [command, request, key] : cases)
        EXPECT_EQ(client.refusal(command, request), key) << command << ' ' << writeJson(request);
    // Compared once after all the cases, so a failure here does not tell which request took
    // something.
    EXPECT_EQ(saved(client).pets, before.pets);
    EXPECT_EQ(saved(client).materials, before.materials);
    EXPECT_EQ(saved(client).coins, before.coins);

    const int ready = give(client, 1, 10);
    // Has to follow the comparison above, because it changes the coins itself.
    edit(client, [](server::Player& me) { me.coins = 999; });
    EXPECT_EQ(client.refusal(cmd::kEnhance, feeding(base, {snack})), "server_lackCoins");
    EXPECT_EQ(client.refusal(cmd::kEvolve, feeding(ready, {})), "server_lackCoins");
}

TEST_F(Growth, EachChangeIsPushedBeforeTheReplyThatMadeIt) {
    auto& client = veteran();
    const int base = give(client, 2);
    const int ready = give(client, 1, 10);
    const int food = give(client, 238);
    const int sold = give(client, 238);
    for (const int templateId : {13, 15, 17, 19, 21})
        give(client, templateId);
    edit(client, [ready](server::Player& me) {
        // Supplies whatever materials the template asks for, so the test does not depend on the
        // table's choice.
        for (const int material : me.templateOf(me.pet(ready)).reitemid)
            me.materials[material] = 20;
        // A 0 among the template's materials would have been stored by the loop as a material of
        // its own; this takes it out again.
        me.materials.erase(0);
        me.materials[1] = 20;
        me.coins = me.points = 100000;
    });

    constexpr int kPets = cmd::kPetsChanged;
    constexpr int kMaterials = cmd::kMaterials;
    constexpr int kBalance = cmd::kPlayerInfo;
    // The lists are in order of arrival, and comparing vectors checks that order: pets, then
    // materials, then the balance.
    const std::tuple<int, Json::Value, std::vector<int>> cases[] = {
        {cmd::kDraw, jsonObject({{"type", 1}, {"count", 1}}), {kPets, kBalance}},
        {cmd::kMiracleExchange, jsonObject({{"convertId", 41}}), {kPets}},
        {cmd::kEnhance, feeding(base, {food}), {kPets, kBalance}},
        {cmd::kEvolve, jsonObject({{"tid", ready}}), {kPets, kMaterials, kBalance}},
        {cmd::kSellPets, jsonObject({{"tid", jsonArray({sold})}}), {kPets, kBalance}},
        {cmd::kSynthesize, jsonObject({{"stuffId", 6}}), {kMaterials}},
    };
    for (const auto& [command, request, expected] : cases) {
        const JsonView reply = client.call(command, request);
        ASSERT_TRUE(reply["result"].asBool()) << command;
        std::vector<int> pushed = client.pushedCommands();
        // Other pushes, such as reports of achievements, may come in between and are left out of
        // the comparison.
        std::erase_if(pushed, [](int push) { return push != kPets && push != kMaterials && push != kBalance; });
        EXPECT_EQ(pushed, expected) << command;
        if (command == cmd::kDraw)
            EXPECT_TRUE(reply["data"].isArray() && reply.has("drawtype") && reply.has("drawtime"));
        // The reply is the id itself, not an object, and it is the old one: a pet keeps its id
        // when it evolves.
        if (command == cmd::kEvolve)
            EXPECT_EQ(reply["data"].asInt(), ready) << "a bare id";
    }
    const JsonView terms = client.call(cmd::kDrawInfo);
    EXPECT_TRUE(terms.has("discount") && terms.has("rebate") && terms.has("endtime"));
}

TEST_F(Growth, TheLessonsAreSuppliedForEveryStarterAndOnlyOnce) {
    for (const int profession : {1, 2, 3}) {
        auto& client = newPlayer("Pupil" + std::to_string(profession), profession);
        const int starter = saved(client).teams[0];
        // With no coins left, the enhancement and the evolution below succeed only if the lessons
        // provide what they cost.
        edit(client, [](server::Player& me) { me.coins = 0; });
        // The step is sent without waiting for a reply of its own, so the pushes are collected
        // explicitly before the test goes on.
        const auto reach = [&client](int step) {
            client.send(cmd::kGuideStep, jsonObject({{"guideId", step}}));
            client.collectPushes();
        };
        const std::size_t petCount = saved(client).pets.size();
        reach(9001);
        reach(9002);
        // Two steps are reported but only one pet is given. The check is fatal because the next
        // request feeds away the pet with the highest id, which must be this one.
        ASSERT_EQ(saved(client).pets.size(), petCount + 1);

        EXPECT_EQ(client.refusal(cmd::kEnhance, feeding(starter, {saved(client).pets.rbegin()->first})), "accepted");
        reach(9008);
        reach(9001);
        EXPECT_EQ(client.call(cmd::kEvolve, feeding(starter, {}))["data"].asInt(), starter);
        EXPECT_THAT(client.pushedCommands(), testing::IsSupersetOf({cmd::kPetsChanged, cmd::kMaterials}));
        // The given pet was eaten and reporting step 9001 again brought no other, so the count is
        // back where it began.
        EXPECT_EQ(saved(client).pets.size(), petCount);
    }
}

} // namespace
