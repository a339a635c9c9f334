#include "battle/result/LootSlots.h"

#include "CData.h"
#include "PlayerMgr.h"
#include "TextLookup.h"
#include "engine/effects/Particles.h"
#include "engine/text/Label.h"
#include "zhujiemian/zhujiemian.h"

void LootSlots::bind(eng::Binder& layout) {
    layout.members("jiangli%02d", pictures_);
    layout.members("jiangli%02da", marks_);
    layout.members("star%d", frames_);
    layout.members("lootName%02d", names_);
    layout.member("noLoot", noLoot_);
}

void LootSlots::fill(const JsonView& result) {
    // The very first battle comes before the hub.
    if (const zhujiemian* owner = zhujiemian::existing()) {
        for (const int chaid : result["petIdList"].asInts()) {
            if (PetRef pet = owner->getPetInfo(chaid); pet->chaid != 0)
                pets_.push_back(std::move(pet));
        }
    }
    items_ = result["stuffIdDict"].asInts();
    // Five empty wells would look like loot that failed to arrive.
    noLoot_->setText(getConfigOfchinese("result_noLoot"));
    noLoot_->setVisible(pets_.empty() && items_.empty());

    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot < std::ssize(pets_)) {
            showPet(slot);
        } else if (slot < std::ssize(pets_) + itemCount()) {
            showItem(slot, "ccbResources/out_ui/box.png");
        } else {
            for (const auto* part : {&pictures_, &marks_, &frames_})
                (*part)[slot]->setVisible(false);
        }
    }
}

void LootSlots::showPet(int slot) {
    marks_[slot]->setVisible(false);
    pictures_[slot]->setPicture(gameData().getPetIcomName(pets_[slot]->tempid));
    // As in a pet's cell, where an icon fills the frame.
    pictures_[slot]->setAnchor({0.5, 0.4});
    pictures_[slot]->setScale(1.25F);
    name(slot, pets_[slot]->name);
}

void LootSlots::showItem(int slot, const std::string& picture) {
    pictures_[slot]->setY(pictures_.front()->y());
    marks_[slot]->setY(marks_.front()->y());
    pictures_[slot]->setPicture(picture);
}

void LootSlots::revealPet(int index) {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_RESULT);
    if (index < kSlots)
        pop(index);
}

void LootSlots::revealItem(int index) {
    PlayerMgr::GetInstance()->setSoundEffect(PlayerMgr::SE_RESULT);
    if (const int slot = static_cast<int>(pets_.size()) + index; slot < kSlots) {
        showItem(slot, formatText("ccbResources/out_ui/sucai_%d.png", items_.at(index)));
        const tb_stuff* item = gameData().getConfigOftb_stuff(items_.at(index));
        name(slot, item ? getLanguageDec(item->item_name) : std::string());
        pop(slot);
    }
}

void LootSlots::name(int slot, const std::string& text) {
    names_[slot]->setText(text);
    names_[slot]->setVisible(!text.empty());
}

void LootSlots::pop(int slot) {
    eng::Sprite* picture = pictures_[slot];
    const float scale = picture->scaleX();
    picture->runSequence({act::scaleTo(0.1F, scale * 1.45F), act::scaleTo(0.3F, scale).eased(eng::Ease::BackOut)});
    picture->parent()->addAt(eng::Particles::createOneShot("particle/resultPop.plist"), picture->position(), 1);
}
