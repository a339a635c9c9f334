/*
 * Exercises LevelMapMgr, from the records of passed stages and star rewards to the requests that
 * open the maps and begin a battle. StageProgressing tests feed results and JSON straight into the
 * manager and query it. LevelMap tests start on the home page with a selected stage and watch
 * requests, boxes and scenes, so a prepared reply has to be in place before the tap or call that
 * sends its command.
 */
#include "guide/GuideMgr.h"
#include "maoxian/LevelMapMgr.h"
#include "tests/game/hub/HubTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using StageProgressing = test::GameStage;

class LevelMap : public test::AtHome {
protected:
    // The calls that begin a battle take only a flag, so chapter, stage and dungeon type must be
    // selected beforehand; the request's chapter 102 comes from here.
    LevelMap() {
        levelMap().setSelectZhangJie(102);
        levelMap().setSelectZhanYi(10201); // costs 5
        levelMap().setSelectFBType(DungeonType::Adventure);
    }
};

TEST_F(StageProgressing, ListsShowWhatIsPassedAndOneMore) {
    LevelMapMgr& map = levelMap();
    // With nothing passed, the first chapter and its first stage are already listed.
    EXPECT_EQ(map.getZhangJieShowCount(), 1);
    EXPECT_EQ(map.getZhanYiShowCount(101), 1);

    // The stages are passed out of order and with gaps. The list reaches one beyond the furthest
    // passed stage, so 10104 gives 5, where counting the two passed stages would give 3.
    map.setBattleResultJson({}, 101, 10104, DungeonType::Adventure);
    map.setBattleResultJson({}, 101, 10101, DungeonType::Adventure);
    map.setBattleResultJson({}, 301, 30101, DungeonType::TicketEvent);
    EXPECT_TRUE(map.getIsPassByZhanYi(101, 10104));
    EXPECT_FALSE(map.getIsPassByZhangJie(101));
    EXPECT_EQ(map.getZhanYiShowCount(101), 5);

    // Passing 10105 completes chapter 101 and brings the second chapter into the list. The unknown
    // chapter 7 counts as not passed and shows no stages.
    map.setBattleResultJson({}, 101, 10105, DungeonType::Adventure);
    EXPECT_EQ(map.getZhangJieShowCount(), 2);
    EXPECT_FALSE(map.getIsPassByZhangJie(7));
    EXPECT_EQ(map.getZhanYiShowCount(7), 0);
}

TEST_F(StageProgressing, AStarRewardWaitsForThreeStarsUntilClaimed) {
    LevelMapMgr& map = levelMap();
    // The first three values are the stars and the fourth says whether the reward was claimed. A
    // missing fourth value means unclaimed, and a fifth is ignored.
    const std::pair<std::vector<int>, bool> cases[] = {{{1, 1, 1, 0}, true},    {{1, 1, 1, 1}, false},
                                                       {{1, 0, 1, 0}, false},   {{1, 1, 1}, true},
                                                       {{1, 1, 1, 0, 1}, true}, {{1}, false}};
    for (const auto& [values, waits] : cases) {
        map.setFBPassStar(101, 10101, values);
        EXPECT_EQ(map.getCanRecFBPassStarReward(101, 10101), waits);
    }
    // The last case stored only {1}; the missing stars read as 0.
    EXPECT_THAT(map.getFBPassStar(101, 10101), ElementsAre(1, 0, 0));

    // The empty record in front must not hide the stage behind it.
    map.setAliveFBPassJsonData(
        parseJson(R"([{"fb_id": 201, "passId": [{}, {"id": 20101, "star_conditions": [1, 1, 1], "rewardRec": 0}]}])"));
    EXPECT_TRUE(map.getCanRecAliveStarReward(201, 20101));
    map.setAliveStar(201, 20101, {1, 0, 1, 1});
    EXPECT_THAT(map.getAliveStar(201, 20101), ElementsAre(1, 0, 1));
    // The list has no record of stage 20102, and setting its stars does not make it passed. Id 0
    // is not passed either, although the empty record carries no id.
    map.setAliveStar(201, 20102, {1, 1, 1});
    EXPECT_FALSE(map.getCanRecAliveStarReward(201, 20101));
    EXPECT_FALSE(map.getAliveIsPassByZhanYi(201, 20102));
    EXPECT_FALSE(map.getAliveIsPassByZhanYi(201, 0));
}

TEST_F(StageProgressing, AnEventStagesFirstRecordDecidesItsRewardAndItsLastOneItsStars) {
    struct Case {
        const char* records; ///< of stage 20101 of event chapter 201
        bool claimable;
        StarFlags stars;
    };
    // Only a rewardRec of 1 counts as claimed; 0, 2 and a missing value leave the reward open. The
    // claim needs three values equal to 1, so {2, 2, 2} fails, while {1, 0, 1, 1} passes although
    // only its first three values are returned as stars. With two records of a stage, {1, 1, 1}
    // unclaimed followed by {0, 0, 1} claimed gives a claimable reward and the stars {0, 0, 1}.
    const Case cases[] = {
        {R"({"star_conditions": [1, 1, 1], "rewardRec": 0})", true, {1, 1, 1}},
        {R"({"star_conditions": [1, 1, 1]})", true, {1, 1, 1}},
        {R"({"star_conditions": [1, 1, 1], "rewardRec": 1})", false, {1, 1, 1}},
        {R"({"star_conditions": [1, 1, 1], "rewardRec": 2})", true, {1, 1, 1}},
        {R"({"star_conditions": [1, 1, 0], "rewardRec": 0})", false, {1, 1, 0}},
        {R"({"star_conditions": [2, 2, 2], "rewardRec": 0})", false, {2, 2, 2}},
        {R"({"star_conditions": [1, 0, 1, 1], "rewardRec": 0})", true, {1, 0, 1}},
        {R"({"star_conditions": [1, 1, 1], "rewardRec": 0}, {"star_conditions": [0, 0, 1], "rewardRec": 1})",
         true,
         {0, 0, 1}},
        {R"({"star_conditions": [1, 1, 1], "rewardRec": 1}, {}, {"star_conditions": [1, 0, 1], "rewardRec": 0})",
         false,
         {1, 0, 1}},
    };
    LevelMapMgr& map = levelMap();
    for (const auto& [records, claimable, stars] : cases) {
        std::string stages = records;
        // Gives each record with stars the stage's id, right after its opening brace. An empty
        // record does not match and stays without one. Moving on by two goes past the brace just
        // handled, so the search ends after the last record.
        for (std::size_t at = 0; (at = stages.find(R"({"star)", at)) != std::string::npos; at += 2)
            stages.insert(at + 1, R"("id": 20101, )");
        map.setAliveFBPassJsonData(parseJson(fmt::format(R"([{{"fb_id": 201, "passId": [{}]}}])", stages)));
        EXPECT_EQ(map.getCanRecAliveStarReward(201, 20101), claimable) << records;
        EXPECT_EQ(map.getAliveStar(201, 20101), stars) << records;
    }
}

TEST_F(StageProgressing, ATicketStagesStarsAreKnownFromTheEventMapBeforeTheAdventureMapIsVisited) {
    LevelMapMgr& map = levelMap();
    map.setAliveFBPassJsonData(parseJson(R"([{"fb_id": 301, "passId": [{"id": 30101, "star_conditions": [1, 1, 1]}]},
        {"fb_id": 201, "passId": [{"id": 20101, "star_conditions": [1, 1, 1]}]}])"));
    // No adventure progress was set in this test, so these stars can come only from the event
    // answer above.
    EXPECT_THAT(map.getFBPassStar(301, 30101), ElementsAre(1, 1, 1));
    EXPECT_TRUE(map.getCanRecFBPassStarReward(301, 30101));
    EXPECT_FALSE(map.getCanRecFBPassStarReward(201, 20101)) << "a timed event's stars are not the adventure's";

    // The fourth value marks the reward as claimed, and both the event query and the adventure
    // query must then refuse it.
    map.setFBPassStar(301, 30101, {1, 1, 1, 1});
    EXPECT_FALSE(map.getCanRecAliveStarReward(301, 30101)) << "the event map's list learns of the claim";
    map.setAliveFBPassJsonData(
        parseJson(R"([{"fb_id": 301, "passId": [{"id": 30101, "star_conditions": [1, 1, 1], "rewardRec": 0}]}])"));
    EXPECT_FALSE(map.getCanRecFBPassStarReward(301, 30101)) << "an older answer takes no claim back";
}

TEST_F(StageProgressing, TheSparkleFindsItsFrames) {
    LevelMapMgr::showGameLevelsInfoAni({100, 100}, scene());
    // Long enough for the animation to reach the picture that is counted next.
    wait(1.1);
    EXPECT_EQ(countPictures("gameLevelsInfo_08.png"), 1);
}

TEST_F(LevelMap, TheProgressIsAskedForOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        tap("kuaijie_maoxian");
        settle();
    }
    // The second visit must use the progress that the first one fetched.
    EXPECT_EQ(requests(cmd::kStageProgress).size(), 1U);
    EXPECT_TRUE(levelMap().getIsPassByZhangJie(101));
}

TEST_F(LevelMap, AMapThatDoesNotComeLeavesTheHomeItsScenery) {
    const std::pair<int, const char*> failures[] = {{cmd::kStageProgress, R"({"result": false})"},
                                                    {cmd::kStageProgress, "not JSON"},
                                                    {cmd::kOpenEventChapters, "not JSON"}};
    for (const auto& [command, reply] : failures) {
        SCOPED_TRACE(reply);
        prepareReply(command, reply);
        // The adventure button asks for the stage progress and the events button for the open
        // chapters, so the tap has to match the prepared command.
        tapText(command == cmd::kStageProgress ? "Adventure" : "Events");
        settle();
        EXPECT_TRUE(hub().isOpen(HubScreen::Home));
        EXPECT_EQ(countPictures("zhuye.png"), 1);
        EXPECT_EQ(countPictures("beijing.png"), 0);
    }
}

TEST_F(LevelMap, TheEventMapAsksForItsProgressBeforeItsChapters) {
    tapText("Events");
    settle();
    EXPECT_THAT(commandsSent(), ElementsAre(cmd::kEventProgress, cmd::kOpenEventChapters));
    EXPECT_TRUE(hub().isOpen(HubScreen::EventChapters));
    EXPECT_FALSE(isLoading());
}

TEST_F(LevelMap, EventsOnAdventureChaptersSetTheCostUntilTheEventMapIsAskedForAgain) {
    // Both events apply to adventure chapters, which leaves the event map nothing to list and
    // brings up the box. Chapter 999 stands beside the real 102 and must do no harm.
    prepareReply(cmd::kOpenEventChapters, R"({"data": [{"fbType": 2, "fbRate": 200, "fbIdList": [102, 999]},
                                                       {"fbType": 5, "fbRate": 150, "fbIdList": [102]}]})");
    tapText("Events");
    waitForBox("notAliveFB");
    EXPECT_EQ(countPictures("zhuye.png"), 1);
    // The stage costs 5, and the rate of 150 makes that 7.5, charged as 8. The rate of 200 from
    // the event with fbType 2 would give 10 and does not enter the cost.
    EXPECT_EQ(levelMap().energyCost(*gameData().getZhanYi(102, 10201)), 8);

    answerBox("btn_ok");
    levelMap().send_aliveFB(false);
    settle();
    const std::size_t running = levelMap().getLimitAliveFBInfoMap().size();
    EXPECT_GT(running, 0U);
    // Both requests are sent before either answer is handled, so the second answer meets a list
    // that is already filled.
    levelMap().send_aliveFB(false);
    levelMap().send_aliveFB(false);
    settle();
    EXPECT_EQ(levelMap().getLimitAliveFBInfoMap().size(), running) << "two answers list each chapter once";

    prepareReply(cmd::kOpenEventChapters, R"({"data": [{"fbType": 5, "fbRate": 150, "fbIdList": [102]}]})");
    levelMap().send_aliveFB(false);
    settle();
    prepareReply(cmd::kOpenEventChapters, "not JSON");
    // This call empties the adventure events at once, before any answer. The unreadable reply puts
    // nothing back, so the cost returns from 8 to 5.
    levelMap().send_aliveFB(true);
    EXPECT_THAT(levelMap().getCommonAliveFBInfoMap(), IsEmpty());
    settle();
    EXPECT_EQ(levelMap().energyCost(*gameData().getZhanYi(102, 10201)), 5);
    EXPECT_FALSE(isLoading());
}

TEST_F(LevelMap, ABattleNeedsItsStaminaExceptInTheDemonstration) {
    // Stamina 9 would cover the cost of 5, but a maximum of 4 never could, so the box speaks of
    // the maximum instead of offering stamina.
    pushPlayer({{"tili", 9}, {"maxtili", 4}});
    levelMap().send_battleBegin(true);
    waitForBox("lack_max_energy");
    answerBox("btn_ok");

    // A push starts from the server's own record, so the lowered maximum is gone and only the
    // stamina of 4 is short.
    pushPlayer({{"tili", 4}});
    levelMap().send_battleBegin(true);
    answerBox("btn_ok");
    waitForBox("buy_tili");
    EXPECT_TRUE(requests(cmd::kBattleStart).empty());

    // Opening step 1003 turns the battle into the demonstration: the request goes out although the
    // stamina is still 4. Its reply is swallowed so that no battle begins.
    GuideMgr::GetInstance()->setGuideIdState(1003, 0, false);
    swallow(cmd::kBattleStart);
    levelMap().send_battleBegin(false);
    EXPECT_EQ(lastRequest(cmd::kBattleStart)["zhengjie"].asInt(), 102);
    EXPECT_EQ(levelMap().getBattleBeginLevel(), 1);
}

TEST_F(LevelMap, AGrantedBattleThatSaysWhyNotIsExplainedARefusedOneOnlyClosesTheOverlay) {
    // Exactly the cost of the stage, so the stamina check lets the requests through.
    pushPlayer({{"tili", 5}});
    prepareReply(cmd::kBattleStart, R"({"result": true, "message": "server_stageClosed"})");
    levelMap().send_battleBegin(true);
    waitForBox("server_stageClosed");
    answerBox("btn_ok");
    for (const char* reply : {R"({"result": false, "message": "server_stageClosed"})", "not JSON"}) {
        prepareReply(cmd::kBattleStart, reply);
        levelMap().send_battleBegin(true);
        settle();
        EXPECT_FALSE(isLoading());
        EXPECT_EQ(boxText(), "") << reply;
    }
    // None of the three replies may have put a battle scene on top of the hub; the server's
    // regular answer below does.
    EXPECT_EQ(eng::director().sceneCount(), 1);

    levelMap().send_battleBegin(true);
    stepUntil([] { return eng::director().sceneCount() == 2; }, "the battle's scene");
}

} // namespace
