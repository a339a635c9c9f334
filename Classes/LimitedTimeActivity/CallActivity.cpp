/*
 * Runs the summon event screen. It asks for the event's info, shows the pet, price, times and
 * ranking from the reply, and sends free or paid draws. A draw's reply names the pet only by id;
 * the id waits in drawnPet_ until the hub has the pet's record, and then the pet's page opens. The
 * free draw's countdown is reckoned from the last free draw and the event's gap, both sent by the
 * server.
 */
#include "LimitedTimeActivity/CallActivity.h"

#include "CData.h"
#include "LimitedTimeActivity/EventScreen.h"
#include "net/Requests.h"
#include "rules/EventIds.h"
#include "rules/TimeUnits.h"
#include "widgets/CustomPopTest.h"
#include "widgets/PetCard.h"
#include "widgets/TimeText.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kFreeTimeInterval = 0.5F;
constexpr float kRowGap = 20;
constexpr int kPodiumRows = 3;
constexpr eng::Color kPodiumColor{0, 90, 255};
/// Where the window is no taller than the design, the pet is drawn smaller to leave room for the rest.
constexpr float kSmallPetScale = 0.6F;
constexpr const char* kStar = "ccbResources/out_ui/xing_cai.png";

} // namespace

void CallActivityLayer::bind(eng::Binder& layout) {
    bindList(layout, "rankLab1", nullptr, "rec_view");
    layout.member("rankLab1", rankRow_);
    layout.member("rankLab2", secondRow_);
    layout.member("BG", stage_);
    layout.member("ui_node", controls_);
    layout.member("activityIcon", pet_);
    layout.member("petNameLab", petName_);
    layout.member("label_star", starPlace_);
    layout.member("zhaohuan_03_cd", freeTime_);
    layout.member("diamondNumLab", priceLabel_);
    layout.member("activityTimeDec", period_);
    layout.member("endActivityLab", timeLeft_);
    layout.member("selfRankLab", ownRank_);
    layout.member("selfScoreLab", ownScore_);
    layout.member("championLab", champion_);
    layout.button("menuitemReturn", this, &CallActivityLayer::returnBtn_callBack);
    layout.button("showActivityDec", this, &CallActivityLayer::showActivityDec);
    layout.button("freeBtn_callBack", this, &CallActivityLayer::freeBtn_callBack);
    layout.button("diamond_callBack", this, &CallActivityLayer::diamond_callBack);
}

void CallActivityLayer::onLoaded() {
    // The listeners are in place before the request at the end of this method goes out, so its
    // reply finds them.
    listen(cmd::kSummonEventInfo, this, &CallActivityLayer::rec_3006);
    listen(cmd::kSummonEventDraw, this, &CallActivityLayer::rec_3005);
    listen(cmd::kPetsChanged, this, &CallActivityLayer::rec_8888);
    // The sample rows stand in "ui_node", which takes them down once already.
    shiftDown({stage_, controls_, rankRow_, secondRow_});
    shiftDown({pet_}, -0.5F);
    if (screenOffset() == 0)
        pet_->setScale(kSmallPetScale);
    frame().show("callActivity");
    // The pitch comes from the two sample rows of the layout: with rows at y 300 and 260 it is 40
    // + 20 = 60.
    addList({.spacers = 0, .pitch = rankRow_->y() - secondRow_->y() + kRowGap});
    sendAndWait(cmd::kSummonEventInfo);
}

void CallActivityLayer::returnBtn_callBack() {
    hub().openLimitedTimeActivityPanel();
}

void CallActivityLayer::showActivityDec() {
    showDescription(description_);
}

void CallActivityLayer::freeBtn_callBack() {
    // isFree is asked first, so the bag is not checked while the countdown still runs.
    if (freeDraw_.isFree() && hub().checkBagRoom())
        sendAndWait(cmd::kSummonEventDraw, {{"drawType", EventDraw::Free}});
}

void CallActivityLayer::diamond_callBack() {
    // Without a price from the info reply there is no paid draw. Gold equal to the price is enough
    // further down.
    if (!price_ || !hub().checkBagRoom())
        return;
    if (gameData().playerRecord.gold < *price_)
        hub().showBuyCrystalTip();
    else
        sendAndWait(cmd::kSummonEventDraw, {{"drawType", EventDraw::Paid}});
}

void CallActivityLayer::rec_3006(const Reply& reply) {
    // Closed before the reply is judged, so that a failed reply does not leave the overlay
    // standing.
    CData::closeLoading();
    if (!reply.ok())
        return;
    const JsonView event = reply.data();
    // The gap comes in hours: 24 becomes 86400 seconds. It must be set before takeFreeTime, which
    // reckons with it.
    freeDrawGap_ = event["gapTime"].asDouble() * kSecondsPerHour;
    takeFreeTime(event["freeTime"].asDouble());
    description_ = event["msg"].asString();
    showFeaturedPet(event["showPet"][0].asInt());
    showActivityTime(period_, event);
    updateEndActivityTime(timeLeft_, event);
    // Without a number the earlier price stays, or stays empty, which keeps the paid draw off.
    if (event["gold"].isNumber()) {
        price_ = event["gold"].asInt();
        priceLabel_->setNumber(*price_);
    }
    showRanking(event);
}

void CallActivityLayer::rec_3005(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    // Only a free draw restarts the countdown; a paid one leaves it as it is.
    if (reply["drawType"].asInt() == EventDraw::Free)
        takeFreeTime(reply["freeTime"].asDouble());
    drawnPet_ = reply["petId"].asInt();
    showDrawnPet();
}

void CallActivityLayer::rec_8888(const Reply& /*push*/) {
    // The hub, which listened first, has taken the push's pets.
    showDrawnPet();
}

void CallActivityLayer::showDrawnPet() {
    // A server may send the drawn pet's record after the draw's reply, and the draw is shown when it comes.
    if (!drawnPet_)
        return;
    // A chaid of 0 means that the record is not there yet, so the id is kept for the next push.
    // Once it is there, the id is cleared, so that later pushes do not open the page again.
    if (const PetRef pet = hub().getPetInfo(*drawnPet_); pet->chaid != 0) {
        drawnPet_.reset();
        hub().openXiangQing(pet.get());
    }
}

void CallActivityLayer::showFeaturedPet(int templateId) {
    if (!gameData().getConfigOftb_pet_template(templateId))
        return;
    const PetRef pet = zhujiemian::getPetTempInfo(templateId);
    pet_->setPicture(CData::getPetMonsterName(templateId));
    petName_->setText(pet->name);
    addStarRow(starPlace_, *pet, {kStar, kStar});
}

void CallActivityLayer::showRanking(const JsonView& event) {
    ownRank_->setNumber(event["playerRank"].asInt());
    ownScore_->setNumber(event["points"].asInt());
    champion_->setText(event["title"].asString());
    // Replaced as a whole before the reload, since rowCount and fillRow read from it.
    ranking_.clear();
    for (const JsonView entry : event["rank"])
        ranking_.push_back({entry["nickname"].asString(), entry["rank"].asInt(), entry["number"].asInt()});
    list()->reload();
}

void CallActivityLayer::takeFreeTime(double lastFreeDraw) {
    lastFreeDraw_ = lastFreeDraw;
    // With a gap of 86400 seconds and a free draw 3600 seconds ago, 82800 seconds are left.
    freeDraw_.restart(freeDrawGap_ - (CData::getCurTime() - lastFreeDraw_));
    updateFreeTime();
}

void CallActivityLayer::updateFreeTime() {
    // Worked out from the clock on each call instead of counting ticks, so ticks missed in the
    // background do not delay the free draw.
    const std::optional<double> left = freeDraw_.step(freeDrawGap_ - (CData::getCurTime() - lastFreeDraw_));
    if (!left) {
        freeTime_->setText(getConfigOfchinese("ts_mianfei"));
        unschedule(&CallActivityLayer::updateFreeTime);
        countingDown_ = false;
        return;
    }
    freeTime_->setText(clockText(*left));
    // takeFreeTime calls this too, not just the timer; the flag keeps a running timer from being
    // scheduled a second time.
    if (!countingDown_) {
        schedule(&CallActivityLayer::updateFreeTime, kFreeTimeInterval);
        countingDown_ = true;
    }
}

void CallActivityLayer::fillRow(Row& row, int index) {
    const sActivityData& entry = ranking_.at(index);
    // Rank 1, "Ann" and 50 read "1.Ann 50". The colour below goes by the row's position, not by
    // the rank sent.
    eng::Label* label = row.label(rankRow_, formatText("%d.%s %d", entry.rank, entry.nickname, entry.number));
    if (index < kPodiumRows)
        label->setColor(kPodiumColor);
}
