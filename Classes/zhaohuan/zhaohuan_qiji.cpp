/*
 * Lists the offers of the miracle exchange, each with the pets it asks for, its reward and the
 * time left. onLoaded() takes the offers and the collected ids from zhaohuanManager, fillRow()
 * builds a row from them, and addRequiredPets() decides whether the exchange button can be
 * pressed. A press sends the request through the service, which handles the reply.
 */
#include "zhaohuan/zhaohuan_qiji.h"

#include "CData.h"
#include "widgets/TimeText.h"
#include "zhujiemian/zhujiemian.h"

#include <algorithm>

namespace {

/// The required pets that stand on a row's first line.
constexpr std::size_t kFirstLine = 3;

} // namespace

void Zhaohuan_qijiLayer::bind(eng::Binder& layout) {
    bindList(layout, "ditu_02", "ditu_03");
    layout.member("ditu_01", rewardPlate_);
    layout.members("micon%02d", slots_);
    layout.member("result", reward_);
    layout.member("zhaohuan04_duihuan", exchange_);
    layout.member("label_tian", timeLeft_);
    layout.member("label_cishu", rewardCaption_);
    layout.member("label_duihuan", exchangeCaption_);
    layout.optionalButton("zhaohuan04_fenxiang", this, &Zhaohuan_qijiLayer::share);
    layout.button("fanhui", this, &Zhaohuan_qijiLayer::fanhui);
}

void Zhaohuan_qijiLayer::onLoaded() {
    const zhaohuanManager& summons = *zhaohuanManager::getZhaohuanData();
    // Both lists are set before showList(), because the rows are filled from them.
    offers_ = summons.convertRows;
    collectedIds_ = summons.collectedIds;
    showList("zhaohuan_04", {.rowWidth = templates().area->width(), .rowY = 0});
}

void Zhaohuan_qijiLayer::fillRow(Row& row, int index) {
    const qiji_data& offer = offers_.at(index);
    row.background("ccbResources/out_ui/zhaohuan_04diban.png");
    // Counted from the time in the player's record, with both ends cut to whole seconds.
    row.label(timeLeft_, timeLeftText(std::trunc(offer.endTime) - std::trunc(gameData().playerRecord.time), 1));
    const bool allHeld = addRequiredPets(row, offer);

    row.sprite(rewardPlate_, "ccbResources/out_ui/zhaohuan_04diban2.png");
    row.copy(rewardCaption_);
    heroItem* reward = row.icon(reward_);
    reward->setData(zhujiemian::getPetTempInfo(offer.result), {.hazy = allHeld});
    reward->setTag(offer.result);
    row.button(exchange_, [this, index] { duihuanCallBack(index); })->setEnabled(allHeld);
    row.copy(exchangeCaption_);
}

// Returns whether every required pet is collected; an offer that asks for none is met at once.
// Only presence counts, so one collected id serves a template that is asked for twice.
bool Zhaohuan_qijiLayer::addRequiredPets(Row& row, const qiji_data& offer) const {
    // The first two slots give the spacing for both lines.
    const float pitch = slots_[1]->x() - slots_[0]->x();
    bool allHeld = true;
    for (std::size_t i = 0; i < offer.value.size(); ++i) {
        const bool held = std::ranges::count(collectedIds_, offer.value[i]) > 0;
        // Slots 0 and 3 start the two lines, and the other places are stepped off from there. Pet
        // 2 stands two steps from slot 0; pet 4 starts at slot 3 and moves one step.
        const std::size_t lineStart = i < kFirstLine ? 0 : kFirstLine;
        heroItem* icon = row.icon(slots_[lineStart]);
        icon->moveBy({pitch * static_cast<float>(i - lineStart), 0});
        icon->setData(zhujiemian::getPetTempInfo(offer.value[i]), {.hazy = !held});
        allHeld = allHeld && held;
    }
    return allHeld;
}

void Zhaohuan_qijiLayer::duihuanCallBack(int index) const {
    // The request names the offer by its result template, not by its row.
    zhaohuanManager::send_402(offers_.at(index).result);
}

void Zhaohuan_qijiLayer::fanhui() {
    playClick();
    hub().openZhaoHuan();
}
