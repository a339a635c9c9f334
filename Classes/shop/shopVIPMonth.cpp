/*
 * Shows the monthly card either as an offer to buy or as a claim for its holder. onLoaded asks the
 * server for the state; the handlers keep it in canRewardCount_ and rewardTime_, and
 * upDataShowVipMonthInfo sets the buttons and figures from these two. Any change to them has to be
 * followed by that call.
 */
#include "shop/shopVIPMonth.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/Products.h"
#include "shop/Purchase.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

void shopVIPMonthLayer::bind(eng::Binder& layout) {
    frame_.bind(layout);
    layout.member("date_node", figures_);
    layout.member("ui_node", card_);
    layout.member("time", time_);
    layout.member("count", claimsLeft_);
    layout.member("label_count", amount_);
    layout.member("buyVIPMonth", buy_);
    layout.member("label_buy", buyCaption_);
    layout.member("reward", claim_);
    layout.member("label_continue", claimCaption_);
    // The buy and reward buttons are also bound as members above: those let the view hide or
    // disable them, these lines connect their presses.
    layout.button("fanhui", this, &shopVIPMonthLayer::fanhui);
    layout.button("buyVIPMonth", this, &shopVIPMonthLayer::buyVIPMonth);
    layout.button("reward", this, &shopVIPMonthLayer::rewardVIPMonth);
}

void shopVIPMonthLayer::onLoaded() {
    listen(cmd::kMonthCardInfo, this, &shopVIPMonthLayer::rec_vipMonthInfo);
    listen(cmd::kClaimMonthCard, this, &shopVIPMonthLayer::rec_rewardVIPMonth);
    send_vipMonthInfo();
    shiftDown({figures_, card_}, 0.5F);
    frame_.show("shangdian_04");
}

void shopVIPMonthLayer::fanhui() {
    playClick();
    hub().openzhuangtaiLoad();
}

void shopVIPMonthLayer::buyVIPMonth() {
    playClick();
    // The card's row in the crystal shop passes a different constant, kMonthCardShopProduct.
    buyProduct(kMonthCardProduct);
}

void shopVIPMonthLayer::rewardVIPMonth() {
    playClick();
    // No overlay guards this request, and the refusal of a second one would take the place of the reward's box.
    claim_->setEnabled(false);
    sendRequest(cmd::kClaimMonthCard);
}

void shopVIPMonthLayer::send_vipMonthInfo() {
    sendRequest(cmd::kMonthCardInfo);
}

void shopVIPMonthLayer::rec_vipMonthInfo(const Reply& reply) {
    // A reply that could not be parsed leaves the state and the view alone.
    if (!reply.parsed())
        return;
    rewardTime_ = reply["rewardTime"].asBool();
    canRewardCount_ = reply["canRewardCount"].asInt();
    upDataShowVipMonthInfo();
}

void shopVIPMonthLayer::rec_rewardVIPMonth(const Reply& reply) {
    // A refusal is shown as one, with no gain of 0 crystals, and the claim stays open for another try.
    if (wasGranted(reply)) {
        rewardTime_ = false;
        // When the last claim is used up this becomes 0, and the view turns back into the offer.
        canRewardCount_ = reply["canRewardCount"].asInt();
        showNotice(doChinese("mail_receive_msg_gold", reply["gold"].asInt()), {}, getConfigOfchinese("getRewardTitle"));
    }
    // Needed after a refusal too: rewardTime_ is then unchanged, and this call enables the button
    // that rewardVIPMonth disabled.
    upDataShowVipMonthInfo();
}

void shopVIPMonthLayer::upDataShowVipMonthInfo() {
    // The count alone decides: 12 shows the claim button and "12", 0 shows the buy button and
    // "--".
    const bool held = canRewardCount_ > 0;
    buy_->setVisible(!held);
    buyCaption_->setVisible(!held);
    claim_->setVisible(held);
    claimCaption_->setVisible(held);
    claim_->setEnabled(rewardTime_);
    if (!held)
        time_->setText("--");
    claimsLeft_->setText(held ? std::to_string(canRewardCount_) : "--");
    amount_->setText(formatText("%s %d", getConfigOfchinese("money_logo"),
                                gameData().configValue(held ? "VIPMonthRewardMoney" : "buyVIPMonthMoneyEx")));
}
