#include "LimitedTimeActivity/PlutusCat.h"

#include "CData.h"
#include "LimitedTimeActivity/EventScreen.h"
#include "net/Requests.h"
#include "widgets/CrystalShortage.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

constexpr double kRollFraction = 0.1;
constexpr float kRollInterval = 0.01F;

} // namespace

void PlutusCatLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("rootNode", content_);
    layout.member("maxGet", highestWin_);
    layout.member("payGold", priceLabel_);
    layout.member("curGold", crystals_);
    layout.member("activityTime", period_);
    layout.member("countdown", timeLeft_);
    layout.members("number%d", digits_);
    layout.button("menuitemReturn", this, &PlutusCatLayer::onClostClick);
    layout.button("onClickLucky", this, &PlutusCatLayer::onClickLucky);
    layout.button("showActivityDec", this, &PlutusCatLayer::showActivityDec);
}

void PlutusCatLayer::onLoaded() {
    listen(cmd::kFortuneCatInfo, this, &PlutusCatLayer::rec_3007);
    listen(cmd::kFortuneCatPlay, this, &PlutusCatLayer::rec_3002);
    // The whole screen goes down with the window's foot, and its middle half of the way back up, so that it stays
    // centred. The description line comes down with the layer.
    shiftDown({this});
    shiftDown({content_}, -0.5F);
    frame_.show("PlutusCat", {.drop = 0});
    crystals_->setNumber(gameData().playerRecord.gold);
    resetCounter();
    sendAndWait(cmd::kFortuneCatInfo);
}

void PlutusCatLayer::onClostClick() {
    hub().openLimitedTimeActivityPanel();
}

void PlutusCatLayer::showActivityDec() {
    showDescription(description_);
}

void PlutusCatLayer::onClickLucky() {
    // Before the information has come there is no price to tell: the press neither plays nor says the top is reached.
    if (!price_)
        return;
    if (*price_ <= 0)
        return showNotice(getConfigOfchinese("PlutusCatMaxLevel"));
    if (!requireCrystals(*price_))
        return;
    resetCounter();
    sendAndWait(cmd::kFortuneCatPlay);
}

void PlutusCatLayer::rec_3007(const Reply& reply) {
    CData::closeLoading();
    if (!reply.parsed())
        return;
    const JsonView event = reply.data();
    showStakes(event);
    showActivityTime(period_, event);
    updateEndActivityTime(timeLeft_, event);
    description_ = event["msg"].asString();
}

void PlutusCatLayer::rec_3002(const Reply& reply) {
    CData::closeLoading();
    if (!reply.ok())
        return;
    if (!reply.message().empty())
        return showRefusal(reply);
    showStakes(reply.data());
    crystals_->setNumber(gameData().playerRecord.gold);
    resetCounter();
    // The counter has no minus sign: a loss rolls to nought.
    won_ = std::max(reply.data()["getGold"].asInt(), 0);
    schedule(&PlutusCatLayer::rollCounter, kRollInterval);
    rollCounter();
}

void PlutusCatLayer::showStakes(const JsonView& event) {
    price_ = event["neddGold"].asInt();
    priceLabel_->setNumber(*price_);
    highestWin_->setNumber(event["maxGold"].asInt());
}

void PlutusCatLayer::resetCounter() {
    unschedule(&PlutusCatLayer::rollCounter);
    won_ = shown_ = 0;
    showCounter();
}

void PlutusCatLayer::rollCounter() {
    // A tenth of the win a step; a win below 10 rolls up by ones, as a tenth of it would never get there.
    const std::int64_t step = std::max(static_cast<std::int64_t>(won_ * kRollFraction), std::int64_t{1});
    // The step that reaches the win shows it, and the roll stops only at the next one.
    if (shown_ + step > won_) {
        shown_ = won_;
        unschedule(&PlutusCatLayer::rollCounter);
    } else {
        shown_ += static_cast<int>(step);
    }
    showCounter();
}

void PlutusCatLayer::showCounter() {
    int rest = shown_;
    for (eng::Label* digit : digits_) {
        digit->setNumber(rest % 10);
        rest /= 10;
    }
}
