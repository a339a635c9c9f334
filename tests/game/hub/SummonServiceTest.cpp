/*
 * Covers the price of a draw, the conditions under which a draw request is sent, and the exchange
 * list. Player data is pushed first, then a draw button is pressed through the fixture, and the
 * count of draw requests tells whether the press went through. That count adds up over a whole
 * test, so the order of the presses matters.
 */
#include "guide/GuideMgr.h"
#include "tests/game/hub/HubTest.h"
#include "zhaohuan/zhaohuanManager.h"

namespace {

class SummonService : public test::AtHome {
protected:
    /// Presses a draw button; the server will say no, so that no screen opens.
    void draw(int type, int count) {
        // Has to be prepared before onPetDraw, which may send the request straight away.
        prepareReply(cmd::kDraw, R"({"result": false})");
        zhaohuanManager::getZhaohuanData()->onPetDraw(type, count);
        settle();
    }
    std::size_t drawsSent() { return requests(cmd::kDraw).size(); }
};

TEST(SummonPrice, OnlyATenDrawIsReducedAndADiscountOutranksARebate) {
    EXPECT_EQ(superDrawPrice(30, 1, {80, 5}), 30);
    // Ten draws at 30 make 300, less a tenth is 270. A discount of 80 leaves 80 percent of that,
    // 216, and the rebate of 5 is ignored. With 85 the result 229.5 is cut to 229. A rebate alone
    // takes off 5 for each of the ten draws, 50 in all.
    EXPECT_EQ(superDrawPrice(30, 10), 270);
    EXPECT_EQ(superDrawPrice(30, 10, {80, 5}), 216);
    EXPECT_EQ(superDrawPrice(30, 10, {85, 0}), 229);
    EXPECT_EQ(superDrawPrice(30, 10, {0, 5}), 220);
}

TEST_F(SummonService, PointsMustCoverTheWholeDraw) {
    // The failing amount has to come first, since drawsSent would still report the request of a
    // successful draw.
    for (const int points : {1999, 2000}) {
        pushPlayer({{"point", points}});
        draw(DrawType::Common, 1);
        answerBox("pt_zhaohuan_ten");
        EXPECT_EQ(drawsSent(), points == 2000 ? 1U : 0U);
    }
    EXPECT_EQ(lastRequest(cmd::kDraw)["count"].asInt(), 10);

    pushPlayer({{"point", 199}});
    // One draw costs 200, so 199 brings up the message with the price and what the player has.
    draw(DrawType::Common, 1);
    EXPECT_EQ(boxText(), doChinese("pt_tishi1", 200, 199, 0));
}

TEST_F(SummonService, TheFreeDrawComesWhileThePlayerWaits) {
    // Puts the last free draw 10 seconds short of the full waiting time, so this press is offered
    // at a price instead.
    pushPlayer({{"time", 500000}, {"drawtime", 500000 - kFreeDrawSeconds + 10}, {"gold", 50}});
    draw(DrawType::Super, 1);
    EXPECT_EQ(boxText(), doChinese("ts_tishi1", 1, 50, 50));
    answerBox("btn_no");
    EXPECT_EQ(drawsSent(), 0U);

    // No new player data is pushed: the passing of time alone must make the draw free and skip the
    // question.
    clock.advance(10);
    draw(DrawType::Super, 1);
    EXPECT_EQ(drawsSent(), 1U);
    EXPECT_EQ(boxText(), "");
}

TEST_F(SummonService, TooFewCrystalsLeadToTheShopInsteadOfADraw) {
    gameData().SetPetActivityData(parseJson(R"({"discount": 80})"));
    // Ten draws at 50 make 500, 450 after the tenth off and 360 at 80 percent, so 359 is one
    // short.
    pushPlayer({{"gold", 359}});
    draw(DrawType::Super, 10);
    EXPECT_EQ(boxText(), doChinese("ts_tishi2", 10, 360, 359) + "\n" + getConfigOfchinese("shuijing"));
    answerBox("text_buy");
    EXPECT_EQ(drawsSent(), 0U);
}

TEST_F(SummonService, ADrawEndsTheLessonThatAskedForIt) {
    GuideMgr::GetInstance()->setGuideIdState(8002, 0, false);
    // Even a refused draw must complete the lesson.
    push(cmd::kDraw, R"({"result": false})");
    EXPECT_TRUE(stepDone(8002));
}

TEST_F(SummonService, TheExchangeRowsFollowTheCollectedPets) {
    // Must be ready before the collected ids are pushed, as that reply makes the service ask for
    // the list. The two groups are flattened into three rows, and the last one carries the endTime
    // of its group.
    prepareReply(cmd::kMiracleList, R"({"result": true, "data": [
        {"index": 1, "convert": [{"result": 48, "value": [1, 5]}, {"result": 50, "value": [9]}]},
        {"index": 2, "endTime": 99, "convert": [{"result": 200, "value": [13]}]}]})");
    push(cmd::kMiracleCollected, R"({"result": true, "data": [1, 5]})");
    const zhaohuanManager* service = zhaohuanManager::getZhaohuanData();
    ASSERT_EQ(service->convertRows.size(), 3U);
    EXPECT_THAT(service->convertRows[1].value, ::testing::ElementsAre(9));
    EXPECT_EQ(service->convertRows[2].endTime, 99);
    EXPECT_THAT(service->collectedIds, ::testing::Contains(5));
}

} // namespace
