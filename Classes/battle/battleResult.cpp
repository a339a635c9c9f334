/*
 * Plays the opening animation and then unveils the winnings one at a time. Each pet shown queues
 * the next after a short pause, and when the pets run out the same counter starts again for the
 * items. A newly collected pet takes a detour through an effect of its own, during which the
 * experience bar is held, and the chain goes on only when that effect reports back.
 */
#include "battle/battleResult.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "zhaohuan/newPetEffect.h"

namespace {

constexpr int kNewPetZ = 14;
constexpr float kNewPetSoundDelay = 1.5F;
constexpr float kRevealPause = 0.5F;
constexpr float kCelebrationCheck = 0.1F;

} // namespace

bool battleResult::init() {
    if (!ScreenHost::init())
        return false;
    layer()->play("normal_01", eng::weakCall(this, &battleResult::revealNextPet));
    return true;
}

void battleResult::setBattleLayer(Fire* battle, int curStar, int star) {
    layer()->setBattleLayer(battle, curStar, star);
}

void battleResult::onExit() {
    eng::pictures().dropUnused();
}

void battleResult::revealNextPet() {
    const auto& pets = layer()->loot().pets();
    if (next_ >= std::ssize(pets)) {
        // The items are counted with the same index; left at the number of pets, it would skip as
        // many items.
        next_ = 0;
        revealNextItem();
        layer()->finishPets();
        return;
    }
    // A reveal covers the screen: it waits for the level-up that is being celebrated.
    if (pets[next_]->newCollect && layer()->experienceBar().isCelebrating()) {
        // The index has not moved, so the same pet is tried again a tenth of a second later.
        runSequence({act::delay(kCelebrationCheck), act::call(this, &battleResult::revealNextPet)});
        return;
    }
    gameData().setSelectItem(pets[next_]);
    newPetEffect* effect = pets[next_]->newCollect ? newPetEffect::create() : nullptr;
    if (!effect)
        return placePet();

    newPet_ = eng::director().runningScene()->addChild(effect, kNewPetZ);
    layer()->experienceBar().hold(true);
    effect->announce(eng::weakCall(this, &battleResult::placePet));
    effect->runSequence({act::delay(kNewPetSoundDelay),
                         act::call([] { PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_ZHANSHI); })});
}

// Reached with or without an effect, and the only place where a pet is counted as shown.
void battleResult::placePet() {
    if (newPet_)
        newPet_->removeFromParent();
    layer()->experienceBar().hold(false);
    layer()->loot().revealPet(next_++);
    runSequence({act::delay(kRevealPause), act::call(this, &battleResult::revealNextPet)});
}

void battleResult::revealNextItem() {
    if (next_ >= layer()->loot().itemCount())
        return layer()->finishItems();

    layer()->loot().revealItem(next_++);
    // On the layer, which the player may close before the last item.
    layer()->runSequence({act::delay(kRevealPause), act::call(this, &battleResult::revealNextItem)});
}
