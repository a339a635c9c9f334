/*
 * Lists the recharge tiers and claims them one by one. A tier is known by its position in the
 * server's list, which goes out with the claim and comes back in the reply.
 */
#include "LimitedTimeActivity/CumulativeRecharge.h"

#include "CData.h"
#include "net/Requests.h"
#include "zhujiemian/zhujiemian.h"

void CumulativeRechargeLayer::bind(eng::Binder& layout) {
    TierListLayer::bind(layout);
    layout.member("rechargeDiamonds", rechargedLabel_);
    layout.button("menuitemReturn", this, &CumulativeRechargeLayer::returnBtn_callBack);
}

void CumulativeRechargeLayer::onLoaded() {
    listen(cmd::kClaimCumulativeRecharge, this, &CumulativeRechargeLayer::rec_3013);
    start("cumulativeRecharge", cmd::kCumulativeRechargeInfo);
}

void CumulativeRechargeLayer::returnBtn_callBack() {
    playClick();
    hub().openLimitedTimeActivityPanel();
}

void CumulativeRechargeLayer::readTiers(const JsonView& event) {
    recharged_ = event["rechargeGold"].asInt();
    // When there is no event data the label keeps what it shows, though the amount and the tiers
    // are still reset.
    if (event.exists())
        rechargedLabel_->setNumber(recharged_);
    tiers_.clear();
    for (const JsonView tier : event["rewardData"])
        tiers_.push_back({tier["isRec"].asBool(), tier["total"].asInt(), RewardList::fromJson(tier)});
}

void CumulativeRechargeLayer::requestReward(int index) {
    if (index < rowCount() && !tiers_[index].isRec)
        sendAndWait(cmd::kClaimCumulativeRecharge, {{"index", index}});
}

void CumulativeRechargeLayer::rec_3013(const Reply& reply) {
    CData::closeLoading();
    const int index = reply["index"].asInt();
    // The index picks an element of tiers_, so it must be a number within the list: with three
    // tiers, 0 to 2.
    if (!reply.ok() || !reply["index"].isNumber() || index < 0 || index >= rowCount())
        return;
    tiers_[index].isRec = true;
    showClaimed();
}

void CumulativeRechargeLayer::fillRow(Row& row, int index) {
    const sRechargeReward& tier = tiers_.at(index);
    // With 500 recharged, unclaimed tiers of 300 and 500 can be claimed, but one of 600 cannot.
    fillTier(row, index, formatText("%d", tier.total) + getLanguageDec("zhanyi_shuijing"), tier.rewards,
             !tier.isRec && recharged_ >= tier.total);
}
