/*
 * Offers six orders for the friend list and stores the chosen one in shejiaoManager.
 */
#include "haoyou/friendSort.h"

#include "haoyou/shejiaoManager.h"

void friendSortLayer::bind(eng::Binder& layout) {
    bindOrders(layout, {"shuxing", "gongji", "xueliang", "huifu", "login", "zhongzu"});
}

void friendSortLayer::storeOrder(int order) {
    shejiaoManager::getShejiaoData()->setSortIndex(order);
}
