#include "shop/ItemShops.h"

#include "CData.h"
#include "shop/ShopRow.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

void ItemShopLayer::bind(eng::Binder& layout) {
    bindShop(layout, "bg1", "bg2");
    layout.member("name", name_);
    layout.member("money", price_);
    layout.member("icon", icon_);
    layout.member("buy", buy_);
    layout.member("label_shop", buyCaption_);
}

void ItemShopLayer::onLoaded() {
    items_ = ShopManager::GetInstance()->getShopDataMap(ItemType::listOf(type_));
    showList(nullptr);
}

void ItemShopLayer::fillRow(Row& row, int index) {
    const Item& item = items_.at(index);
    row.background("ccbResources/out_ui/exp_12.png");
    addIcon(row, icon_, item);
    row.label(name_, nameOf(item));
    row.label(price_, item.money);
    addBuyButton(row, buy_, buyCaption_, index,
                 [this, index] { buy_sure(index, type_ == ItemType::Coins ? "BuyShopMoneySure" : "stuffBuySure"); });
}

void ItemShopLayer::onRowTapped(int index, eng::Vec2 point) {
    if (type_ == ItemType::LimitedPet && isInColumn(point, icon_))
        open_info(items_.at(index).id);
}

void ItemShopLayer::open_info(int templateId) {
    if (gameData().getConfigOftb_pet_template(templateId))
        hub().openXiangQing(zhujiemian::getPetTempInfo(templateId).get());
}

void ItemShopLayer::onBought() {
    showNotice(getConfigOfchinese("buySuccess"));
}
