/*
 * Shows the selected pet with either a lock or an unlock button, whichever fits its present state.
 * Both buttons lead to the same request, which names the pet by the id noted on loading, and the
 * reply leads back to the bag.
 */
#include "beibao/packItemLock.h"

#include "CData.h"
#include "net/Requests.h"
#include "zhujiemian/zhujiemian.h"

namespace {

// Hides the caption along with its button. The two calls in onLoaded pass opposite conditions, so
// exactly one of the pair is on offer.
void offer(eng::Button* button, eng::Node* caption, bool offered) {
    button->setVisible(offered);
    button->setEnabled(offered);
    caption->setVisible(offered);
}

} // namespace

void packItemLockLayer::bind(eng::Binder& layout) {
    card_.bind(layout);
    layout.member("node_ui", content_);
    layout.member("jiasuo", lock_);
    layout.member("jiesuo", unlock_);
    layout.member("label_jiasuo", lockCaption_);
    layout.member("label_jiesuo", unlockCaption_);
    layout.button("fanhui", this, &packItemLockLayer::fanhui);
    layout.button("xiangqing", this, &packItemLockLayer::huanshouxiangqing);
    layout.button("jiasuo", this, &packItemLockLayer::jiashou);
    layout.button("jiesuo", this, &packItemLockLayer::jiashou);
}

void packItemLockLayer::onLoaded() {
    listen(cmd::kLockPet, this, &packItemLockLayer::rec_409);
    takeTouches(priority::kScreen);
    shiftDown({content_}, 0.5F);

    heroItemData* pet = gameData().getSelectItem();
    if (!pet)
        return;
    // The id is all that the request and the details screen are given later, so the pet itself is
    // not kept.
    petId_ = pet->chaid;
    card_.show(pet, {.marksTopSkillLevel = true});
    offer(lock_, lockCaption_, !pet->locked);
    offer(unlock_, unlockCaption_, pet->locked);
}

void packItemLockLayer::fanhui() {
    playClick();
    hub().openPackage();
}

void packItemLockLayer::huanshouxiangqing() {
    playClick();
    hub().openXiangQing(petId_);
}

void packItemLockLayer::jiashou() {
    playClick();
    send_409();
}

// The exchange clears maySend_ while reading it, and nothing sets it again: one instance of the
// screen sends one request at most.
void packItemLockLayer::send_409() {
    // The request only says "change it", so a second one would undo the first.
    if (std::exchange(maySend_, false))
        sendRequest(cmd::kLockPet, {{"petId", petId_}});
}

void packItemLockLayer::rec_409() {
    // The bag shows how it went: the changed pet was pushed before this reply.
    hub().openPackage();
}
