/*
 * Closes the offer or starts its purchase, which is handed over whole to buyProductAndWait; this
 * layer listens for no reply itself.
 */
#include "shop/superBuy.h"

#include "rules/Products.h"
#include "shop/Purchase.h"
#include "zhujiemian/zhujiemian.h"

void superBuyLayer::bind(eng::Binder& layout) {
    layout.button("click_close", this, &superBuyLayer::closeForm);
    layout.button("click_buy", this, &superBuyLayer::click_buy);
}

void superBuyLayer::onLoaded() {
    shiftDown({this}, 0.5F);
}

void superBuyLayer::closeForm() {
    hub().openzhuangtaiLoad();
}

void superBuyLayer::click_buy() {
    buyProductAndWait(kSuperBuyProduct);
}
