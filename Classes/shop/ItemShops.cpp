/*
 * Fills the rows of an item shop, with type_ deciding the list, the icon and the title of the
 * question. onLoaded takes the list from ShopManager before it shows any rows. A tap on a buy
 * button enters the base class's purchase steps, which come back here through onBought.
 */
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
    // Lists count from 0 and types from 1, so Material, type 3, reads list 2. The result is a copy
    // that later changes in ShopManager do not reach.
    items_ = ShopManager::GetInstance()->getShopDataMap(ItemType::listOf(type_));
    showList(nullptr, {.rowY = 0});
}

void ItemShopLayer::fillRow(Row& row, int index) {
    const Item& item = items_.at(index);
    row.background("ccbResources/out_ui/exp_12.png");
    if (type_ == ItemType::LimitedPet)
        addPetButton(row, item.id);
    else
        addIcon(row, icon_, item);
    row.label(name_, nameOf(item));
    row.label(price_, item.money);
    addBuyButton(row, buy_, buyCaption_, index,
                 [this, index] { buy_sure(index, type_ == ItemType::Coins ? "BuyShopMoneySure" : "stuffBuySure"); });
}

void ItemShopLayer::addPetButton(Row& row, int templateId) {
    // A template that the tables lack gets no button, but its row still shows a price.
    if (!gameData().getConfigOftb_pet_template(templateId))
        return;
    eng::Button* button = row.add(eng::Button::create(gameData().getPetIcomName(templateId)), icon_);
    // The tap handler receives just the button, so the tag carries the template id to open_info.
    button->setTag(templateId);
    button->onTap(this, &ItemShopLayer::open_info);
}

void ItemShopLayer::open_info(eng::Button* pet) {
    hub().openXiangQing(zhujiemian::getPetTempInfo(pet->tag()).get());
}

void ItemShopLayer::onBought() {
    showNotice(getConfigOfchinese("buySuccess"));
}
