/*
 * Declares a shared shop screen and four variants of it. Each variant supplies only a layout file
 * and an item type; binding, filling rows and buying are inherited. A new variant therefore needs
 * a type that ItemSeller can name and draw, and a list at the matching position in ShopManager.
 */
#pragma once

#include "rules/Products.h"
#include "shop/ItemSeller.h"

/// One of the four item shops, which shows the list that the shop menu has fetched for its type of item.
class ItemShopLayer : public ItemSeller {
public:
    explicit ItemShopLayer(ItemType::Id type) : type_(type) {}

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void fillRow(Row& row, int index) override;
    void addPetButton(Row& row, int templateId);
    void onBought() override;
    void open_info(eng::Button* pet);

    // Fixed at construction, because onLoaded needs it to choose the list.
    ItemType::Id type_;
    // Bound once from the layout, then passed to Row as the models for every row's parts.
    eng::Ref<eng::Label> name_, price_, buyCaption_;
    eng::Ref<eng::Node> icon_;
    eng::Ref<eng::Button> buy_;
};

// The layout and the constructor's type belong together, but nothing checks that they match.
struct shopMoneyLayer : ItemShopLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shop_money.ccbi", "shop_money"};
    shopMoneyLayer() : ItemShopLayer(ItemType::Coins) {}
};
using shopMoneyLoader = eng::LoaderOf<shopMoneyLayer>;
using shopMoney = ScreenHost<shopMoneyLayer>;

struct shopExpLayer : ItemShopLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shop_exp.ccbi", "shop_exp"};
    shopExpLayer() : ItemShopLayer(ItemType::ExperiencePet) {}
};
using shopExpLoader = eng::LoaderOf<shopExpLayer>;
using shopExp = ScreenHost<shopExpLayer>;

// Names come from tb_stuff, and id 7 takes the picture sucai_007.png.
struct shopEvolvedLayer : ItemShopLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shop_evolved.ccbi", "shop_evolved"};
    shopEvolvedLayer() : ItemShopLayer(ItemType::Material) {}
};
using shopEvolvedLoader = eng::LoaderOf<shopEvolvedLayer>;
using shopEvolved = ScreenHost<shopEvolvedLayer>;

// The one variant whose icons are buttons that open a pet's details.
struct shopLimitLayer : ItemShopLayer {
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shop_limit.ccbi", "shop_limit"};
    shopLimitLayer() : ItemShopLayer(ItemType::LimitedPet) {}
};
using shopLimitLoader = eng::LoaderOf<shopLimitLayer>;
using shopLimit = ScreenHost<shopLimitLayer>;
