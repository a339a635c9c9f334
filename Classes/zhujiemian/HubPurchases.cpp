/*
 * Sells energy and bag room for crystals: it compares the local balance with the price, asks the
 * player, sends the request and reports the server's answer. A player who cannot pay is offered
 * the way to the shop before anything is sent. Only the bag purchase keeps state, the old size,
 * between its request and its reply.
 */
#include "zhujiemian/HubPurchases.h"

#include "CData.h"
#include "net/Requests.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// These boxes may stand over the home page, whose scenery the other screens do not want.
eng::Callback leadsTo(void (HubNavigation::*opener)()) {
    return [opener] {
        hub().setGameBG(false);
        (hub().*opener)();
    };
}

} // namespace

bool HubPurchases::init() {
    listen(cmd::kBuyEnergy, this, &HubPurchases::rec_buyEnergy);
    listen(cmd::kBuyPackageSize, this, &HubPurchases::rec_buyPackageSize);
    return true;
}

void HubPurchases::offer(const char* price, const char* questionKey, std::function<void()> buy) {
    // A balance equal to the price is enough: with 10 in hand and a price of 10 the question is
    // shown, with 9 the shop.
    if (gameData().playerRecord.gold < gameData().configValue(price))
        showBuyCrystalTip();
    else
        showConfirm(getConfigOfchinese(questionKey), std::move(buy));
}

void HubPurchases::buyEnergy() {
    offer("buyEnergyMoney", "buy_tili", send_buyEnergy);
}

void HubPurchases::buyPackageSize() {
    offer("buyPackageSizeMoney", "buy_packageSize", eng::weakCall(this, &HubPurchases::send_buyPackageSize));
}

void HubPurchases::showBuyCrystalTip() {
    showConfirm(getConfigOfchinese("tip_goShop"), leadsTo(&HubNavigation::openShuijinshop),
                getConfigOfchinese("title_grystalNumTitle"));
}

void HubPurchases::packageFull() {
    // With 52 pets in a bag of 50 the text names the excess of 2; at exactly 50 the excess is 0
    // and the text without a number is used.
    const int excess = hub().petCount() - gameData().packageSize;
    CustomPopTest::show(excess > 0 ? doChinese("beibaoman", excess) : getConfigOfchinese("beibaoman1"),
                        getConfigOfchinese("beibao_biaoti"),
                        {getConfigOfchinese("text_kouchong"), eng::weakCall(this, &HubPurchases::buyPackageSize)},
                        {getConfigOfchinese("text_qianghua"), leadsTo(&HubNavigation::openqh_beibao)},
                        {getConfigOfchinese("text_chushou"), leadsTo(&HubNavigation::openChushou)});
}

void HubPurchases::send_buyEnergy() {
    sendAndWait(cmd::kBuyEnergy);
}

void HubPurchases::send_buyPackageSize() {
    // Read before sending, because the server's push may have changed the record by the time the
    // reply needs the old size.
    bagSizeBeforePurchase_ = gameData().playerRecord.packageSize;
    sendAndWait(cmd::kBuyPackageSize);
}

void HubPurchases::rec_buyEnergy(const Reply& reply) {
    CData::closeLoading();
    // A message is shown as a refusal even on a reply that is ok; a reply with neither stays
    // silent.
    if (!reply.message().empty())
        showRefusal(reply);
    else if (reply.ok())
        showNotice(getConfigOfchinese("msg_buyEnergy"), {}, getConfigOfchinese("title_buyEnergy"));
}

void HubPurchases::rec_buyPackageSize(const Reply& reply) {
    if (finishRequest(reply)) {
        showNotice(doChinese("msg_buyPackageSize", bagSizeBeforePurchase_, reply["count"].asInt()), {},
                   getConfigOfchinese("title_buyPackageSize"));
    }
}
