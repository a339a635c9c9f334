/*
 * Runs a draw from the button to the animation, and keeps the lists of the miracle exchange.
 * onPetDraw() notes the count, checks the bag and splits by type: a common draw asks for one or
 * ten, a super draw compares the price with the crystals and asks for consent unless it is free.
 * send_401() sends the draw, and rec_401() keeps the reply in drawReply before it opens the
 * animation, which reads the pets from there. For the exchange, rec_407() gathers the collected
 * ids and then requests the offers, which rec_412() turns into convertRows.
 */
#include "zhaohuan/zhaohuanManager.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "net/ReplyLimits.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/HubService.h"
#include "zhujiemian/zhujiemian.h"

#include <climits>
#include <cmath>

namespace {

/// A button that only closes its box. One without an action would not be shown.
BoxButton Cancel(const char* captionKey) {
    return {getConfigOfchinese(captionKey), [] {}};
}

// Checked here because the box opens as soon as one draw is affordable, yet also offers ten. At
// 200 points a draw, ten need 2000; with 1999 no request goes out.
void drawWithPoints(int count) {
    if (gameData().point >= count * gameData().reducePoints)
        zhaohuanManager::send_401(DrawType::Common, count);
}

struct DrawQuestion {
    std::string title;
    const char* textKey = "ts_tishi1";
};

// A single draw's title never names the sale. For ten, a discount goes before a rebate: a discount
// of 85 is passed on as 8.5, and a rebate of 3 on ten draws as 30.
DrawQuestion questionFor(int count, SummonTerms terms) {
    if (count == 1)
        return {getConfigOfchinese("super_call_pet_one")};
    if (terms.discount != 0)
        return {doChinese("call_pet_discount", terms.discount / 10.0), "ts_tishi2"};
    if (terms.rebate != 0)
        return {doChinese("call_pet_rebate", terms.rebate * count), "ts_tishi3"};
    return {getConfigOfchinese("super_call_pet_ten")};
}

} // namespace

zhaohuanManager* zhaohuanManager::getZhaohuanData() {
    return hubService<zhaohuanManager>();
}

bool zhaohuanManager::init() {
    listen(cmd::kMiracleCollected, this, &zhaohuanManager::rec_407);
    listen(cmd::kMiracleList, this, &zhaohuanManager::rec_412);
    listen(cmd::kMiracleExchange, this, &zhaohuanManager::rec_402);
    listen(cmd::kDraw, this, &zhaohuanManager::rec_401);
    return true;
}

void zhaohuanManager::onPetDraw(int type, int count) {
    // Kept in a member because the confirmation comes later and without arguments; PetDraw() reads
    // the count then. A common draw takes its count from the box instead.
    drawCount_ = count;
    if (!hub().checkBagRoom())
        return;
    if (type == DrawType::Super)
        SuperPetDraw();
    else
        CommonPetDraw();
}

void zhaohuanManager::CommonPetDraw() {
    const int points = gameData().point;
    const int affordable = zhujiemian::getCommonPetDrawCount();
    if (affordable <= 0) {
        showNotice(doChinese("pt_tishi1", gameData().reducePoints, points, affordable), {},
                   getConfigOfchinese("pt_biaoti"));
        return;
    }
    CustomPopTest::show(doChinese("pt_zhaohuan_tishi", points, affordable), getConfigOfchinese("pt_zhaohuan_biaoti"),
                        {getConfigOfchinese("pt_zhaohuan_one"), onOneZhaohuanClick},
                        {getConfigOfchinese("pt_zhaohuan_ten"), onTenZhaohuanClick}, Cancel("pt_zhaohuan_cancel"));
}

void zhaohuanManager::onOneZhaohuanClick() {
    drawWithPoints(1);
}

void zhaohuanManager::onTenZhaohuanClick() {
    drawWithPoints(kTenDraw);
}

int zhaohuanManager::secondsToFreeDraw() {
    const CData& data = gameData();
    // Adds the time from the last draw to the player's record and the time since playerInfoTime.
    // With 300 s and 100 s, a wait of 1000 s would have 600 s left.
    const double sinceLast = std::trunc(data.playerRecord.time) - std::trunc(data.playerRecord.drawtime) +
                             (CData::getCurTime() - data.playerInfoTime);
    // The clamp keeps the value within an int. A remainder below one second is cut to 0 and counts
    // as free.
    return static_cast<int>(std::clamp<double>(kFreeDrawSeconds - sinceLast, 0, INT_MAX));
}

SummonTerms zhaohuanManager::saleTerms() {
    const JsonView sale = gameData().GetPetActivityData();
    return {readCount(sale["discount"]), readCount(sale["rebate"])};
}

void zhaohuanManager::SuperPetDraw() {
    // Only a single draw can use the free turn; ten are priced even while it is open.
    if (drawCount_ == 1 && secondsToFreeDraw() <= 0) {
        PetDraw();
        return;
    }
    const CData& data = gameData();
    const SummonTerms terms = saleTerms();
    const int price = superDrawPrice(data.reduceCrystal, drawCount_, terms);
    const DrawQuestion question = questionFor(drawCount_, terms);
    const std::string text = doChinese(question.textKey, drawCount_, price, data.crystalNum);
    // Short of crystals, the box offers the shop instead of the draw. A balance equal to the price
    // is enough.
    if (data.crystalNum < price) {
        CustomPopTest::show(text + "\n" + getConfigOfchinese("shuijing"), question.title, Cancel("btn_no"),
                            {getConfigOfchinese("text_buy"), buyGold});
    } else {
        showConfirm(text, eng::weakCall(this, &zhaohuanManager::PetDraw), question.title);
    }
}

void zhaohuanManager::PetDraw() const {
    send_401(DrawType::Super, drawCount_);
}

void zhaohuanManager::buyGold() {
    playClick();
    hub().openShuijinshop();
}

void zhaohuanManager::send_401(int type, int count) {
    sendAndWait(cmd::kDraw, {{"type", type}, {"count", count}});
}

void zhaohuanManager::send_402(int convertId) {
    sendAndWait(cmd::kMiracleExchange, {{"convertId", convertId}});
}

void zhaohuanManager::send_407() {
    sendRequest(cmd::kMiracleCollected);
}

void zhaohuanManager::send_412() {
    sendRequest(cmd::kMiracleList);
}

void zhaohuanManager::rec_401(const Reply& reply) {
    CData::closeLoading();
    // The tutorial's two summoning lessons end with their draw.
    if (const int step = firstStepDue({{2002, 2001}, {8002, 8001}}); step != 0)
        GuideMgr::GetInstance()->setGuideIdState(step, 1, true);
    if (!reply.ok())
        return;
    drawReply = reply;
    hub().openZhaohuanEffect();
}

void zhaohuanManager::rec_402(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    hub().openZhaohuanqiji();
    hub().openXiangQing(reply.data()["chaid"].asInt());
}

void zhaohuanManager::rec_407(const Reply& reply) {
    if (reply.ok()) {
        for (const int id : reply.data().asInts())
            collectedIds.push_back(id);
    }
    // Sent even after a refusal, so the offers are still requested.
    send_412();
}

void zhaohuanManager::rec_412(const Reply& reply) {
    if (!reply.ok())
        return;
    // A refused reply leaves the old rows. Each exchange row is stored flat with its activity's
    // times and index: two activities with three and two rows give five entries.
    convertRows.clear();
    for (const JsonView& activity : reply.data()) {
        for (const JsonView& row : activity["convert"]) {
            convertRows.push_back({activity["beginTime"].asDouble(), activity["endTime"].asDouble(),
                                   activity["index"].asInt(), row["result"].asInt(), row["value"].asInts()});
        }
    }
}
