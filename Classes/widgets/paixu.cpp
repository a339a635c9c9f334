/*
 * Supplies the sort popup's eight buttons and stores the chosen order in gameData().
 */
#include "widgets/paixu.h"

#include "CData.h"

void paixuLayer::bind(eng::Binder& layout) {
    bindOrders(layout, {"rushou", "shuxing", "gongji", "xueliang", "huifu", "jiasuo", "qianghua", "zhongzu"});
}

void paixuLayer::storeOrder(int order) {
    gameData().setSortIndex(order);
}
