/*
 * Shows the crystal shop as a list with the monthly card in row 0 and the packages in the rows
 * after it. The packages come from the shop info kept in gameData(), or from the server's reply,
 * which rec_106 stores there first. Both ways end in createScrollView, which sets packages_ and
 * reloads the list. Badges and the bonus offer depend on the player's record, so rec_105 has the
 * rows filled again when that arrives.
 */
#include "shop/shop.h"

#include "CData.h"
#include "net/Requests.h"
#include "rules/Products.h"
#include "shop/Purchase.h"
#include "shop/ShopRow.h"
#include "widgets/TimeText.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// The card's name and price make room for its description.
constexpr eng::Vec2 kCardLift{0, 10};
constexpr eng::Vec2 kBonusLift{0, 20};

// The language setting alone picks between the two prices, for the card as for the packages.
bool paysInYuan() {
    return gameData().getCurLanguage() == "SChinese";
}

} // namespace

void shopLayer::bind(eng::Binder& layout) {
    bindList(layout, "huowu_01", nullptr);
    // The second sample row is bound apart from the list, because onLoaded measures its position.
    layout.member("huowu_02", secondRow_);
    layout.member("shangpin_01", icon_);
    layout.member("goumai_01", buy_);
    layout.member("label_shop", buyCaption_);
    layout.member("label_shuijing01", price_);
    layout.member("label2", currency_);
    layout.member("label_jiage01", amount_);
    layout.member("label1", amountCaption_);
    layout.member("double01", badge_);
    layout.member("special_dec", bonusFrame_);
    layout.member("bonus", bonus_);
    layout.member("label_special", countdown_);
    layout.member("vipMonthDec", cardDescription_);
    layout.member("dayCount", cardDays_);
    layout.member("superBuy", superBuy_);
    vip_.bind(layout);
    layout.button("fanhui", this, &shopLayer::fanhui);
    layout.button("click_vip", this, &shopLayer::openVIPPackage);
    layout.button("click_superBuy", this, &shopLayer::openSuperBuy);
}

void shopLayer::onLoaded() {
    // Listening starts before the request below goes out, so its reply finds a handler.
    listen(cmd::kCrystalShop, this, &shopLayer::rec_106);
    listen(cmd::kPlayerInfo, this, &shopLayer::rec_105);
    const eng::Node* firstRow = templates().firstRow;
    // The pitch is the mean of the first row's height and the distance between the two sample
    // rows: a height of 100 and a distance of 120 give 110.
    showList("shangdian_02",
             {.spacers = 0, .pitch = (firstRow->height() + std::abs(firstRow->y() - secondRow_->y())) / 2, .rowY = 0});
    if (gameData().getShopInfo().isObject())
        createScrollView();
    else
        zhujiemian::send_106();
    superBuy_->setVisible(gameData().playerRecord.superBuy == 0);
    showVIPInfo();
}

void shopLayer::fanhui() {
    playClick();
    hub().openFristRecharge();
}

void shopLayer::openVIPPackage() {
    hub().openVIPPackage();
}

void shopLayer::openSuperBuy() {
    hub().openSuperBuy();
}

void shopLayer::send_guomai(int productId) {
    playClick();
    buyProductAndWait(productId);
}

void shopLayer::rec_106(const Reply& reply) {
    CData::closeLoading();
    // A refused reply leaves the stored info and the rows as they were.
    if (!reply.ok())
        return;
    gameData().setShopInfo(reply);
    createScrollView();
}

void shopLayer::rec_105() {
    showVIPInfo();
    // The first purchase ends the doubling, which the rows must not go on promising.
    list()->refresh();
}

void shopLayer::showVIPInfo() {
    vip_.show();
}

void shopLayer::createScrollView() {
    // Must come before the reload, since rowCount and fillRow read packages_.
    packages_ = gameData().getShopInfo()["data"];
    list()->reload();
}

void shopLayer::fillRow(Row& row, int index) {
    if (index == 0)
        fillMonthCard(row);
    else
        fillPackage(row, index);
    addBonusOffer(row);
}

void shopLayer::fillMonthCard(Row& row) const {
    row.background("ccbResources/out_ui/shop_monty_bg.png");
    addFramedPicture(row, icon_, "ccbResources/out_ui/shopPack.png");
    eng::Label* name = row.label(amount_, getConfigOfchinese("vipMonthName"));
    name->setColor(eng::kWhite);
    name->moveBy(kCardLift);
    const char* price = paysInYuan() ? "buyVIPMonthMoney" : "buyVIPMonthMoneyEx";
    // The card is not part of the server's list, so its price comes from the config table and its
    // product id from a constant.
    addPrice(row, gameData().getConfigOftb_config(price)["value"].asDouble(), kMonthCardShopProduct, kCardLift);

    const std::string description = getConfigOfchinese("vipMonthDec");
    // Without a description the row ends here, with neither the badge nor the days left.
    if (description.empty())
        return;
    row.label(cardDescription_, description);
    addBadge(row, "ccbResources/out_ui/shop_vip.png");
    if (const int days = gameData().playerRecord.vipMonthDay; days > 0)
        row.label(cardDays_, doChinese("vipMonthDay", days));
}

// The row's index is also the product id: row 3 reads packages_[2], shows shop3.png and buys
// product 3. The server's list therefore has to be in the order of the product ids.
void shopLayer::fillPackage(Row& row, int productId) const {
    const JsonView package = packages_[productId - 1];
    row.background("ccbResources/out_ui/shop_bg.png");
    addFramedPicture(row, icon_, formatText("ccbResources/out_ui/shop%d.png", productId));
    row.label(amount_, package["coin"].asInt());
    row.copy(amountCaption_);
    addPrice(row, package[paysInYuan() ? "rmbMoney" : "money"].asDouble(), productId);
    if (!gameData().playerRecord.firstRecharge)
        addBadge(row, "ccbResources/out_ui/shop_double.png");
}

void shopLayer::addPrice(Row& row, double price, int productId, eng::Vec2 lift) const {
    row.label(currency_, getConfigOfchinese("money_logo"))->moveBy(lift);
    row.label(price_, formatText("%0.2f", price))->moveBy(lift);
    // The button keeps a copy of the id and no pointer to the layer, as send_guomai is static.
    addBuyButton(row, buy_, buyCaption_, productId, [productId] { send_guomai(productId); });
}

void shopLayer::addBadge(Row& row, const char* picture) const {
    row.sprite(badge_, picture)->run(pulse());
}

void shopLayer::addBonusOffer(Row& row) const {
    const PlayerRecord& player = gameData().playerRecord;
    // Less than a whole second left counts as no offer: 0.4 is cut to 0.
    if (player.rebateRecharge == 0 || std::trunc(player.rebateTime) == 0)
        return;
    row.sprite(bonusFrame_, "ccbResources/out_ui/zhaohuan_shengyu.png");
    row.label(bonus_, formatText("+%d%%", player.rebateRecharge))->moveBy(kBonusLift);
    showCountdown(row.label(countdown_, clockText(0)), player.rebateTime);
}
