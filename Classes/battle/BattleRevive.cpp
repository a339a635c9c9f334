/*
 * Keeps at most one revive offer at a time and routes its two buttons to the callbacks given last.
 * show() adds a layer only when the weak pointer in the shared service is empty, then sets the
 * callbacks either way. A click goes through answer(), which empties that pointer and closes the
 * layer before it calls back.
 */
#include "battle/BattleRevive.h"

#include "engine/core/Service.h"
#include "engine/scene/Director.h"

namespace {

struct ShownOffer {
    eng::Weak<BattleReviveLayer> layer;
};

eng::Weak<BattleReviveLayer>& shownOffer() {
    return eng::service<ShownOffer>().layer;
}

} // namespace

void BattleRevive::show(eng::Callback giveUp, eng::Callback revive) {
    if (!shownOffer()) {
        const BattleRevive* offer = eng::director().runningScene()->addChild(create());
        // Without a layer there is nothing to hold the callbacks, so both are dropped uncalled.
        if (!offer)
            return;
        shownOffer() = offer->layer();
    }
    shownOffer()->setReviveCallFunc(std::move(giveUp), std::move(revive));
}

void BattleReviveLayer::bind(eng::Binder& layout) {
    layout.button("onCancelClick", this, &BattleReviveLayer::onCancelClick);
    layout.button("onReviveClick", this, &BattleReviveLayer::onReviveClick);
}

void BattleReviveLayer::setReviveCallFunc(eng::Callback giveUp, eng::Callback revive) {
    giveUp_ = std::move(giveUp);
    revive_ = std::move(revive);
}

void BattleReviveLayer::answer(const eng::Callback& choice) {
    // Closed first, so that the choice is free to make a new offer.
    shownOffer() = nullptr;
    closeScreen(this);
    if (choice)
        choice();
}
