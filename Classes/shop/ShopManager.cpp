/*
 * Turns the server's shop lists into typed items and hands out copies of them by list number.
 */
#include "shop/ShopManager.h"

#include "base/Json.h"
#include "engine/core/Service.h"

ShopManager* ShopManager::GetInstance() {
    return &eng::service<ShopManager>();
}

std::vector<ShopManager::Items> ShopManager::readLists(const JsonView& data) {
    std::vector<Items> lists;
    for (const JsonView list : data) {
        Items& items = lists.emplace_back();
        // The size already counts the new list, so the first gets type 1. The order of the lists
        // thus decides their types.
        const int type = static_cast<int>(lists.size());
        for (const JsonView item : list)
            items.push_back({type, item["id"].asInt(), item["money"].asInt(), item["time"].asInt()});
    }
    return lists;
}

ShopManager::Items ShopManager::getShopDataMap(int list) const {
    const auto found = lists_.find(list);
    // An unknown list gives an empty shop, not an error.
    return found == lists_.end() ? Items() : found->second;
}
