/*
 * Gives the poster two ways out, both through the hub: one button opens the crystal shop, the
 * other closes the poster with openzhuangtaiLoad().
 */
#include "vip/FristRecharge.h"

#include "zhujiemian/zhujiemian.h"

void FristRechargeLayer::bind(eng::Binder& layout) {
    layout.button("shop", this, &FristRechargeLayer::openShop);
    layout.button("closeForm", this, &FristRechargeLayer::closeForm);
}

void FristRechargeLayer::onLoaded() {
    shiftDown({this}, 0.5F);
}

void FristRechargeLayer::openShop() {
    playClick();
    hub().openShuijinshop();
}

void FristRechargeLayer::closeForm() {
    playClick();
    hub().openzhuangtaiLoad();
}
