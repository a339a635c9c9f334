/*
 * Shows a pet's numbers, experience bar and icons, with small helpers for prices and lookups.
 * StatPanel wraps PetNumbers, which can also be bound alone under a suffix. show draws a whole
 * pet, while showExperience redraws only the experience part, for values that don't come from a
 * pet. The last two helpers replace a missing pet or template with a blank one.
 */
#include "qianghua/StatPanel.h"

#include "CData.h"
#include "widgets/PetCard.h"
#include "widgets/heroItem.h"

// The suffix lets one layout hold several sets: with "2", the name label is bound as "name2".
void PetNumbers::bind(eng::Binder& layout, const std::string& suffix) {
    layout.member("name" + suffix, name);
    layout.member("lv" + suffix, level);
    layout.member("skilllv" + suffix, skillLevel);
    layout.member("hp" + suffix, hp);
    layout.member("atk" + suffix, attack);
    layout.member("rec" + suffix, recovery);
}

void PetNumbers::show(const heroItemData& pet) const {
    name->setText(pet.name);
    level->setText(levelText(pet.level, pet.maxLevel));
    skillLevel->setText(levelText(pet.skilllv, pet.skillMaxLevel));
    hp->setNumber(pet.hp);
    attack->setNumber(pet.attack);
    recovery->setNumber(pet.reply);
}

void StatPanel::bind(eng::Binder& layout) {
    numbers_.bind(layout);
    layout.member("exp", experience_);
    layout.member("nextexp", missing_);
    layout.member("nextLevelLine", nextLevelLine_);
    layout.member("qianghuajingyan", bar_);
    layout.member("micon", iconPlace_);
    layout.member("skillicon", skillIcon_);
    layout.member("lskillicon", leaderSkillIcon_);
}

void StatPanel::show(heroItemData* pet) const {
    numbers_.show(*pet);
    // At the top level the experience reads 0 and the next-level line is hidden.
    experience_->setNumber(pet->level < pet->maxLevel ? pet->exp : 0);
    missing_->setNumber(std::max(0, pet->levelExp - pet->exp));
    nextLevelLine_->setVisible(pet->level < pet->maxLevel);
    bar_->setScaleX(experienceShare(*pet));
    skillIcon_->setEnabled(pet->activeSkill.id != 0);
    leaderSkillIcon_->setEnabled(pet->captainSkill.id != 0);

    // The old icon is found by its tag and removed first, or repeated calls would pile icons up.
    iconPlace_->removeChildByTag(PetCard::kIconTag);
    heroItem* icon = iconPlace_->addAt(heroItem::create(), iconPlace_->size().middle());
    icon->setTag(PetCard::kIconTag);
    icon->setData(pet);
}

void StatPanel::showExperience(float share, int needed) const {
    const auto gathered = static_cast<int>(share * static_cast<float>(needed));
    bar_->setScaleX(share);
    experience_->setNumber(gathered);
    // Taken as a difference so that both numbers add up to the need despite the truncation: a
    // share of 0.25 of 400 shows 100 and 300.
    missing_->setNumber(needed - gathered);
}

float experienceShare(const heroItemData& pet) {
    // The divisor is at least 1, so a levelExp of 0 can't divide by zero; the clamp keeps the bar
    // within its length.
    return std::clamp(static_cast<float>(pet.exp) / static_cast<float>(std::max(pet.levelExp, 1)), 0.F, 1.F);
}

eng::Color sufficiencyColor(bool enough) {
    return enough ? eng::kWhite : eng::Color(255, 0, 0);
}

void showPrice(eng::Label* label, int coins) {
    label->setNumber(coins);
    label->setColor(sufficiencyColor(gameData().coin >= coins));
}

eng::Ref<heroItemData> selectedPet() {
    const eng::Ref<heroItemData> pet = gameData().getSelectItem();
    // Callers get a pet with default values instead of null when nothing is selected.
    return pet ? pet : eng::makeRef<heroItemData>();
}

const tb_pet_template_ItemData& templateOf(const heroItemData& pet) {
    // Static, because the function returns a reference that must outlive the call.
    static const tb_pet_template_ItemData kUnknown;
    const tb_pet_template_ItemData* kind = gameData().getConfigOftb_pet_template(pet.tempid);
    return kind ? *kind : kUnknown;
}
