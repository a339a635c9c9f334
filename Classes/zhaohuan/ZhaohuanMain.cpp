/*
 * Fills the summon screen and turns its buttons into draws. onLoaded() shows the counts, prices
 * and notices, starts the half-second countdown to the free draw and, when the sale's terms are
 * not held yet, asks the server for them; rec_413() keeps them in CData and redraws the sale. Taps
 * go through zhaohuanManager::onPetDraw(), which checks and confirms, while the tutorial's
 * pointers send their draws directly.
 */
#include "zhaohuan/ZhaohuanMain.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "net/Requests.h"
#include "rules/Milestones.h"
#include "widgets/CountBadge.h"
#include "widgets/TimeText.h"
#include "zhaohuan/zhaohuanManager.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr float kCountdownSeconds = 0.5F;

// Sends one draw straight to the server, past the bag check, the price check and the question of
// onPetDraw(). The step is marked as soon as the request is out, without waiting for the reply.
void drawForLesson(int type, int step) {
    zhaohuanManager::send_401(type, 1);
    if (!stepDone(step))
        GuideMgr::GetInstance()->setGuideIdState(step, 1, true);
}

} // namespace

void ZhaohuanMainLayer::bind(eng::Binder& layout) {
    CBaseViewArr::bind(layout);
    frame_.bind(layout);
    layout.member("ui_node", content_);
    layout.member("tip1", banner_);
    layout.member("chenghao", eventText_);
    layout.member("point", points_);
    layout.member("cishu_01", drawsBadge_);
    layout.member("cishu_03", exchangesBadge_);
    layout.member("zhaohuan_03_cd", freeCountdown_);
    layout.member("zhaohuan_04_01_cd", saleTag_);
    layout.member("zhaohuan_04_cd", saleCountdown_);
    layout.member("pointPrice", pointPrice_);
    layout.member("singlePrice", singlePrice_);
    layout.member("tenPrice", tenPrice_);
    layout.button("zhaohuan_01_pt", this, &ZhaohuanMainLayer::zhaohuanOfPt);
    layout.button("zhaohuan_01_ts", this, &ZhaohuanMainLayer::zhaohuanOfTs);
}

void ZhaohuanMainLayer::onLoaded() {
    frame_.show("zhaohuan_01");
    shiftDown({content_}, 0.5F);
    showCommonDrewCount();
    showConvertDrewCount();
    updateBulletin();
    showBulletinPicture();
    freeDraw_.restart(zhaohuanManager::secondsToFreeDraw());
    // The timer is set up before the direct call, since updataTime() cancels it when the draw is
    // already free. The direct call also fills the labels at once instead of half a second later.
    schedule(&ZhaohuanMainLayer::updataTime, kCountdownSeconds);
    updataTime();

    // The sale's terms are fetched once a run. Until they come, the sale's tag stays as the layout has it.
    listen(cmd::kDrawInfo, this, &ZhaohuanMainLayer::rec_413);
    if (gameData().GetPetActivityData().isObject()) {
        ShowActivityTime();
    } else {
        // Shows the price from the terms at hand for now; ShowActivityTime() writes it again once
        // a usable reply is in.
        showTenDrawPrice();
        send_413();
    }
}

void ZhaohuanMainLayer::zhaohuanOfPt(eng::Node* button) {
    playClick();
    zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Common, button->tag());
}

void ZhaohuanMainLayer::zhaohuanOfTs(eng::Node* button) {
    playClick();
    zhaohuanManager::getZhaohuanData()->onPetDraw(DrawType::Super, button->tag());
}

void ZhaohuanMainLayer::send_413() {
    sendAndWait(cmd::kDrawInfo);
}

void ZhaohuanMainLayer::rec_413(const Reply& reply) {
    // Closed before the check, so a reply of the wrong shape also ends the wait. Such a reply is
    // not kept, and the next visit asks again.
    CData::closeLoading();
    if (!reply.isObject())
        return;
    gameData().SetPetActivityData(reply);
    ShowActivityTime();
}

void ZhaohuanMainLayer::showCommonDrewCount() {
    const int affordable = zhujiemian::getCommonPetDrawCount();
    showCount(drawsBadge_, affordable);
    pointPrice_->setNumber(gameData().reducePoints);
    points_->setNumber(gameData().playerRecord.point);
    // With no draw within reach the points turn red; otherwise they keep the layout's colour.
    if (affordable <= 0)
        points_->setColor({255, 0, 0});
}

void ZhaohuanMainLayer::showConvertDrewCount() {
    showCount(exchangesBadge_, zhujiemian::getConvertPetCount());
}

void ZhaohuanMainLayer::updateBulletin() {
    // The text may name two periods, twice over, by month, day, hour and minute.
    if (const auto* event = gameData().getConfigOftb_drawcard_activity(1))
        eventText_->setText(formatText(event->descript, 7, 2, 19, 19, 7, 3, 19, 19, 7, 2, 19, 19, 7, 3, 19, 19));
}

void ZhaohuanMainLayer::showBulletinPicture() {
    const auto& bulletins = gameData().getCurBulletinContents();
    const int chosen = gameData().getSelectBulletinIndex();
    // An index out of range, or a bulletin without a picture, leaves the banner as the layout has
    // it.
    if (chosen >= 0 && chosen < std::ssize(bulletins) && !bulletins[chosen].contentsImage.empty())
        banner_->setPictures(bulletins[chosen].contentsImage, bulletins[chosen].contentsImage);
}

// The sale's terms enter the price here, so this must run again whenever they change.
void ZhaohuanMainLayer::showTenDrawPrice() {
    tenPrice_->setNumber(superDrawPrice(gameData().reduceCrystal, kTenDraw, zhaohuanManager::saleTerms()));
}

void ZhaohuanMainLayer::ShowActivityTime() {
    showTenDrawPrice();
    const SummonTerms terms = zhaohuanManager::saleTerms();
    // Either term alone makes a sale. With both at 0 the tag and the countdown are hidden, and no
    // end time is read.
    const bool onSale = terms.discount != 0 || terms.rebate != 0;
    saleTag_->setVisible(onSale);
    saleCountdown_->setVisible(onSale);
    if (onSale)
        showCountdown(saleCountdown_, gameData().GetPetActivityData()["endtime"].asDouble());
}

void ZhaohuanMainLayer::updataTime() {
    // An empty result means that the draw is free: the price drops to 0 and the timer stops, as
    // nothing is left to count. Until then each tick writes the time left and the full price.
    const std::optional<double> left = freeDraw_.step(zhaohuanManager::secondsToFreeDraw());
    if (!left) {
        freeCountdown_->setText(getConfigOfchinese("ts_mianfei"));
        singlePrice_->setNumber(0);
        unschedule(&ZhaohuanMainLayer::updataTime);
        return;
    }
    freeCountdown_->setText(clockText(*left));
    singlePrice_->setNumber(gameData().reduceCrystal);
}

// Shows one pointer at most. The free draw's lesson comes first; the point draw's waits until the
// step before it is done, and in between nothing appears. Once the point draw is done, the guide
// stays away.
void ZhaohuanMainLayer::showGuide() {
    if (stepDone(milestone::kPointDraw))
        return;
    // Half the screen offset, to go with the 0.5 that moves content_ in onLoaded(). At an offset
    // of 100 the drop is 50, and the free draw's frame goes from a height of 200 to 150.
    const float drop = screenOffset() / 2;
    if (!stepDone(milestone::kFreeDraw)) {
        showPointer({.step = milestone::kFreeDraw,
                     .mark = GuidePointer::Unmarked,
                     .rect = {70, 200 - drop, 240, 60},
                     .finger = GuidePointer::Tilted,
                     .tip = GuideTip{{335, 400 - drop}, {360, 100}, MaskLayer::Short, {80, 0}},
                     .parent = this},
                    guideToFreeCall);
    } else if (stepDone(milestone::kPointDraw - 1)) {
        showPointer({.step = milestone::kPointDraw,
                     .mark = GuidePointer::Unmarked,
                     .rect = {430, 630 - drop, 150, 60},
                     .tip = GuideTip{{340, 480 - drop}, {240, 200}, MaskLayer::Short, {70, 8}, 30},
                     .parent = this},
                    guideToFriendlyCall);
    }
}

void ZhaohuanMainLayer::guideToFreeCall() {
    drawForLesson(DrawType::Super, milestone::kFreeDraw);
}

void ZhaohuanMainLayer::guideToFriendlyCall() {
    drawForLesson(DrawType::Common, milestone::kPointDraw);
}
