#pragma once

#include "shop/ItemSeller.h"
#include "shop/ShopRow.h"

/// The items of all shops in one list, the timed ones first. No other screen leads here.
class ShopStuffLayer : public ItemSeller {
public:
    static constexpr ScreenLayout kLayout{"ccb/out_ccb/shangdian_05.ccbi", "shangdian_05"};

    void bind(eng::Binder& layout) override;
    void onLoaded() override;

private:
    void rec_stuffInfo(const Reply& reply);
    void fillRow(Row& row, int index) override;

    GoodsRow goods_;
};
using ShopStuffLoader = eng::LoaderOf<ShopStuffLayer>;
using ShopStuff = ScreenHost<ShopStuffLayer>;
