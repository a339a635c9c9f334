/*
 * Checks a price against the player's crystals and points to the shop when they fall short. Having
 * exactly the price is enough.
 */
#include "widgets/CrystalShortage.h"

#include "CData.h"
#include "widgets/CustomPopTest.h"
#include "zhujiemian/zhujiemian.h"

bool requireCrystals(int price) {
    const bool enough = gameData().playerRecord.gold >= price;
    if (!enough)
        showCrystalShortage();
    return enough;
}

void showCrystalShortage() {
    showNotice(
        getConfigOfchinese("shuijing"), [] { hub().openShuijinshop(); }, getConfigOfchinese("goShop"));
}
