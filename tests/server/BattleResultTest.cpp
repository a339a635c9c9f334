/*
 * Checks how a finished battle is judged, paid and remembered. A battle has two steps, a start
 * request and then a result report; start does the first and win does both. Tests use edit between
 * the two to fix a prize, a hire or a balance, and compare the saved character before and after. A
 * result that has no started battle behind it is refused, and one that was already settled cannot
 * be paid again.
 */
#include "rules/StageRules.h"
#include "server/features/BattleStart.h"
#include "server/features/Hire.h"
#include "server/features/StarJudge.h"
#include "tests/server/ServerTest.h"

namespace {

using server::Player;
using test::TestClient;
using ::testing::ElementsAre;

TEST(StarJudge, EachConditionIsMetUpToItsLimit) {
    const server::Performance battle{
        .turns = 12,
        .hpPercent = 50,
        .bestCombo = 9,
        .totalCombo = 40,
        .weakPointHits = 2,
        .skillsUsed = 1,
        .team = {{.type = 2, .attrType = 1, .star = 3}, {.type = 2, .attrType = 3, .star = 5}},
    };
    struct Case {
        int type;
        // Both hold the two parameters of a condition. For the team conditions the first is the
        // property and the second the number of pets: with stars of 3 and 5, {3, 2} is met because
        // both pets have at least 3, while {4, 2} finds only one.
        std::array<int, 2> met, unmet;
    };
    // Turns is the one upper limit, so 12 turns meet 12 and miss 11. The other plain figures are
    // lower limits, so 50 percent of health meets 50 and misses 51.
    for (const Case& c : std::vector<Case>{
             {StarCondition::Turns, {12}, {11}},
             {StarCondition::HpLeft, {50}, {51}},
             {StarCondition::BestCombo, {9}, {10}},
             {StarCondition::WeakPointHits, {2}, {3}},
             {StarCondition::SkillsUsed, {1}, {2}},
             {StarCondition::PetsOfAttribute, {3, 1}, {3, 2}},
             {StarCondition::PetsOfStars, {3, 2}, {4, 2}},
             {StarCondition::PetsOfRace, {2, 2}, {1, 1}},
             {StarCondition::TotalHits, {40}, {41}},
         }) {
        // The same condition stands in the first slot with parameters that are met and in the
        // second with parameters that are not, while type 99 in the third is no known condition
        // and earns nothing. Each case must therefore give exactly 1, 0, 0.
        const tb_zhanyi_ItemData stage{.starCond = {c.type, c.type, 99},
                                       .starCond_Para1 = {c.met[0], c.unmet[0]},
                                       .starCond_Para2 = {c.met[1], c.unmet[1]}};
        EXPECT_THAT(server::judgeStars(stage, battle), ElementsAre(1, 0, 0)) << "condition " << c.type;
    }
}

class BattleResults : public test::ServerTest {
protected:
    // The chapter is the stage number without its last two digits, so 10102 belongs to 101.
    // ASSERT_EQ needs a function that returns void and leaves only this one, so a caller carries
    // on after a failed start.
    static void start(TestClient& client, int stage, int type = DungeonType::Adventure) {
        ASSERT_EQ(client.refusal(cmd::kBattleStart,
                                 jsonObject({{"type", type}, {"zhengjie", stage / 100}, {"zhanyi", stage}})),
                  "accepted");
    }
    // These figures earn all three stars on stage 10101, which the revive test relies on.
    static Json::Value perfectWin() {
        return jsonObject({{"result", true},
                           {"totalRounds", 1},
                           {"hpRatio", 100},
                           {"maxBatter", 99},
                           {"totalBatter", 999},
                           {"attackWeaknessNum", 9},
                           {"useSkillNum", 9}});
    }
    // Each call starts a new battle first. To change something between start and result, a test
    // has to call start and send the report itself.
    static JsonView win(TestClient& client, int stage, const Json::Value& report = perfectWin()) {
        start(client, stage);
        return client.call(cmd::kBattleResult, report)["data"];
    }
    static Player& seededPlayer(Player& me) { return *me.world.allPlayers().front(); }
};

TEST_F(BattleResults, AWinPaysOnceAndIsToldAgainWithItsPushes) {
    auto& client = veteran();
    start(client, 10102);
    edit(client, [](Player& me) {
        server::hireReinforcement(me, seededPlayer(me));
        // The prize is settled when the battle starts, so it can be replaced here to make the
        // amounts checked below known in advance.
        me.section<server::StartedBattle>().prize = {.coins = 300, .pets = {57, 13}, .materials = {{4, 2}}};
    });
    // Taken after the start, so whatever starting a battle costs stays out of the comparison.
    const auto before = saved(client);

    const JsonView first = client.call(cmd::kBattleResult, perfectWin());
    const JsonView pets = client.pushed(cmd::kPetsChanged)["change"];
    EXPECT_THAT(client.pushedCommands(),
                ::testing::IsSupersetOf({cmd::kPetsChanged, cmd::kMaterials, cmd::kPlayerInfo}));
    EXPECT_THAT(first["data"]["petIdList"].asInts(), ElementsAre(pets[0]["chaid"].asInt(), pets[1]["chaid"].asInt()));
    // Two pieces of material 4 are listed as two entries, not as an id and a count.
    EXPECT_THAT(first["data"]["stuffIdDict"].asInts(), ElementsAre(4, 4));
    EXPECT_TRUE(pets[0]["newCollect"].asBool());
    EXPECT_FALSE(first["data"]["pointData"]["isFriend"].asBool());

    // The same report sent again gets the same reply, letter for letter, and the same pushes, as a
    // client would need that lost the first answer.
    EXPECT_EQ(writeJson(client.call(cmd::kBattleResult, perfectWin()).raw()), writeJson(first.raw()));
    EXPECT_THAT(client.pushedCommands(), ElementsAre(cmd::kPetsChanged, cmd::kMaterials, cmd::kPlayerInfo));
    EXPECT_EQ(client.pushed(cmd::kPetsChanged)["change"].raw(), pets.raw());
    // Read after both reports, so a second payment would show as 600 coins instead of 300, or as
    // four new pets instead of two.
    const auto after = saved(client);
    EXPECT_EQ(after.coins, before.coins + 300);
    EXPECT_EQ(after.exp, before.exp + 60);
    EXPECT_EQ(after.points, before.points + server::hirePoints(false));
    EXPECT_EQ(after.pets.size(), before.pets.size() + 2);

    EXPECT_EQ(win(client, 10102)["pointData"].size(), 0) << "a hire lasts for one battle";
}

TEST_F(BattleResults, ALossPaysNothingAndCannotBeTurnedIntoAWin) {
    auto& client = newPlayer();
    EXPECT_NE(client.refusal(cmd::kBattleResult, perfectWin()), "accepted");
    win(client, 10101);
    start(client, 10102);
    const int coins = saved(client).coins;
    EXPECT_EQ(client.refusal(cmd::kBattleResult, jsonObject({{"result", false}})), "");
    // The loss has already settled the battle, so the later claim of a win gets the answer the
    // loss got, and neither coins nor the stage are credited.
    EXPECT_EQ(client.refusal(cmd::kBattleResult, perfectWin()), "");
    EXPECT_EQ(saved(client).coins, coins);
    EXPECT_FALSE(saved(client).stages.contains(10102));
}

TEST_F(BattleResults, ARevivesPriceIsCrystalsAndAStarButTheBestStarsAreKept) {
    auto& client = newPlayer();
    EXPECT_EQ(client.refusal(cmd::kRevive), server::kBadRequest);
    EXPECT_EQ(win(client, 10101)["curStar"].asInt(), 3);

    start(client, 10101);
    // One crystal short of two revives: the first is paid and leaves kRevivePrice - 1, which
    // cannot pay for the second.
    edit(client, [](Player& me) { me.crystals = 2 * kRevivePrice - 1; });
    EXPECT_EQ(client.refusal(cmd::kRevive), "accepted");
    EXPECT_EQ(client.pushed(cmd::kPlayerInfo)["data"]["gold"].asInt(), kRevivePrice - 1);
    EXPECT_EQ(client.refusal(cmd::kRevive), "server_lackCrystals");

    const JsonView data = client.call(cmd::kBattleResult, perfectWin())["data"];
    // The revive costs the second star of this battle only. The record from the first win keeps
    // all three, which is why star is still 3 while star_conditions adds up to 2.
    EXPECT_THAT(data["star_conditions"].asInts(), ElementsAre(1, 0, 1));
    EXPECT_THAT(data["oldStar_conditions"].asInts(), ElementsAre(1, 1, 1));
    EXPECT_EQ(data["star"].asInt(), 3);
    EXPECT_THAT(saved(client).stages.at(10101).stars, ElementsAre(1, 1, 1));
    EXPECT_EQ(win(client, 10101)["curStar"].asInt(), 3) << "the revive is forgotten";
}

TEST_F(BattleResults, AChapterPaysCrystalsOnceAndTheTutorialHoldsTheLevelDown) {
    auto& client = newPlayer();
    for (const int stage : {10101, 10102, 10103, 10104})
        EXPECT_EQ(win(client, stage)["gold"].asInt(), 0);
    // The win of the fifth stage is the first to pay, and winning it again pays nothing.
    EXPECT_GT(win(client, 10105)["gold"].asInt(), 0);
    EXPECT_EQ(win(client, 10105)["gold"].asInt(), 0);
    // Six wins would otherwise be free to raise the level further; the exact value shows the cap.
    EXPECT_EQ(saved(client).level, 4);
}

TEST_F(BattleResults, ATimedStageIsReportedAmongTheEventsPassed) {
    auto& client = veteran();
    start(client, 20101, DungeonType::TimedEvent);
    const JsonView data = client.call(cmd::kBattleResult, perfectWin())["data"];
    EXPECT_EQ(data["fbType"].asInt(), DungeonType::TimedEvent);
    EXPECT_EQ(data["alivePassInfo"][0]["passId"][0]["id"].asInt(), 20101);
}

TEST_F(BattleResults, ARatingIsAskedForOnceAndPaidOnce) {
    auto& client = newPlayer();
    EXPECT_EQ(win(client, 10101)["OpenPraise"].asString(), "");
    EXPECT_EQ(client.refusal(cmd::kRatedGame), server::kBadRequest);

    edit(client, [](Player& me) { me.level = 8; });
    // At level 8 the next win carries the question, and the one after it does not. The right to
    // the reward outlasts that second win, since the claim below is still accepted.
    EXPECT_NE(win(client, 10101)["OpenPraise"].asString(), "");
    EXPECT_EQ(win(client, 10101)["OpenPraise"].asString(), "");
    const int crystals = saved(client).crystals;
    EXPECT_EQ(client.refusal(cmd::kRatedGame), "accepted");
    EXPECT_GT(saved(client).crystals, crystals);
    EXPECT_EQ(client.refusal(cmd::kRatedGame), server::kAlreadyClaimed);
}

} // namespace
