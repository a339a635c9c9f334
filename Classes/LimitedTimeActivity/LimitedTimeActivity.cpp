#include "LimitedTimeActivity/LimitedTimeActivity.h"

#include "CData.h"
#include "rules/EventIds.h"
#include "zhujiemian/zhujiemian.h"

void LimitedTimeActivityLayer::bind(eng::Binder& layout) {
    bindList(layout, "bulletin_title1", "bulletin_title2");
    layout.button("closeBtn_callBack", this, &LimitedTimeActivityLayer::closePanel);
}

void LimitedTimeActivityLayer::onLoaded() {
    shiftDown({this}, 0.5F);
    showPopupList({.spacers = 0, .pressable = true, .rowY = 0});
}

void LimitedTimeActivityLayer::closePanel() {
    playClick();
    hub().openzhuangtaiLoad();
}

int LimitedTimeActivityLayer::rowCount() {
    const JsonView& ids = gameData().openEventIds;
    return ids.isArray() ? ids.size() : 0;
}

void LimitedTimeActivityLayer::fillRow(Row& row, int index) {
    const int id = gameData().openEventIds[index].asInt();
    row.node()->setTag(id);
    if (const std::string banner = formatText("ccbResources/activity/activity_%d.png", id);
        eng::pictures().find(banner))
        row.background(banner);
}

void LimitedTimeActivityLayer::onRowTapped(int index, eng::Vec2 /*point*/) {
    switch (gameData().openEventIds[index].asInt()) {
    case EventId::RechargeRewards: return hub().openCumulativeRechargePanel();
    case EventId::SpendingRanking: return hub().openCostRankingPanel();
    case EventId::FortuneCat: return hub().openPlutusCat();
    case EventId::EggSmashing: return hub().openThrowingEggPanel();
    case EventId::SummonEvent: return hub().openCallActivityPanel();
    case EventId::SummonOffer:
    case EventId::OtherSummonOffer: return hub().openZhaoHuan();
    case EventId::DailyRecharge: return hub().openEveryDayRecharge();
    case EventId::DailySpending: return hub().openEveryDayPay();
    default: return;
    }
}
