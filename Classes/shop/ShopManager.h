#pragma once

#include "engine/core/Object.h"

#include <map>
#include <vector>

class JsonView;

/// Keeps the lists of the item shops for the whole run, so that the server is asked for them only once.
class ShopManager : public eng::Object {
public:
    struct shopStuffObj {
        int type = 0;  ///< an ItemType
        int id = 0;    ///< an amount of coins, a pet template or a material
        int money = 0; ///< the price in crystals
        int time = 0;  ///< the seconds for which a limited offer lasts
    };
    using Items = std::vector<shopStuffObj>;

    static ShopManager* GetInstance();
    /// The lists in the "data" of the server's reply, by number.
    static std::vector<Items> readLists(const JsonView& data);

    /// How many lists are stored.
    [[nodiscard]] int getShopCount() const { return static_cast<int>(lists_.size()); }
    /// Empty for a list that is not stored.
    [[nodiscard]] Items getShopDataMap(int list) const;
    /// A list that is stored already stays as it is.
    void setShopDataMap(int list, const Items& items) { lists_.try_emplace(list, items); }

private:
    std::map<int, Items> lists_;
};
