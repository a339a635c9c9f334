/*
 * Writes one pet's data into a card's labels and adds its stars and icon beside their
 * placeholders. bind() has to come first, because show() writes through the bound members without
 * checking them. show() hands the skill part to showSkills(); both use the free functions below,
 * which take their labels and placeholders as arguments and so also serve screens without a card.
 * The words for a missing skill, the race and the top level are looked up by key.
 */
#include "widgets/PetCard.h"

#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "widgets/Row.h"
#include "zhujiemian/zhujiemian.h"

void PetCard::bind(eng::Binder& layout) {
    layout.member("name", name_);
    layout.member("lv", level_);
    layout.member("hp", hp_);
    layout.member("atk", attack_);
    layout.member("rec", recovery_);
    layout.member("petType", race_);
    layout.member("petAttr", attribute_);
    layout.member("skillName", skillName_);
    layout.member("skillDec", skillText_);
    layout.member("skilllv", skillLevel_);
    layout.member("boutCount", cooldown_);
    layout.member("lSkillName", leaderName_);
    layout.member("lSkillNameDec", leaderText_);
    layout.member("label_star", starPlace_);
    layout.member("touxiang", iconPlace_);
}

void PetCard::show(heroItemData* pet, const Options& options) const {
    // Without a pet the labels keep their text, and no star or icon is added.
    if (!pet)
        return;
    name_->setText(pet->name);
    level_->setText(options.marksTopLevel ? levelText(pet->level, pet->maxLevel) : std::to_string(pet->level));
    hp_->setNumber(pet->hp);
    attack_->setNumber(pet->attack);
    recovery_->setNumber(pet->reply);
    race_->setText(raceText(*pet));
    attribute_->setText(LevelMapMgr::getAttributesTypeDec(pet->attribute));
    // This call and the next add nodes and remove none, so a second show() would lay more stars
    // and another icon over the first.
    addStarRow(starPlace_, *pet, options.stars);
    addPetIcon(iconPlace_, pet);
    showSkills(*pet, options);
}

void PetCard::showSkills(const heroItemData& pet, const Options& options) const {
    const bool hasSkill = pet.activeSkill.id > 0;
    skillName_->setText(hasSkill ? pet.activeSkill.name : getConfigOfchinese("skillNameEmpty"));
    skillText_->setText(hasSkill ? pet.activeSkill.description : getConfigOfchinese("skillDecEmpty"));
    skillLevel_->setText(options.marksTopSkillLevel ? levelText(pet.skilllv, pet.skillMaxLevel)
                                                    : std::to_string(pet.skilllv));
    showCooldown(cooldown_, pet);
    showLeaderSkill(leaderName_, leaderText_, pet);
}

void showLeaderSkill(eng::Label* name, eng::Label* text, const heroItemData& pet) {
    const bool leads = pet.captainSkill.id > 0;
    name->setText(leads ? getLanguageDec(pet.captainSkill.name) : getConfigOfchinese("skillNameEmpty"));
    text->setText(leads ? getLanguageDec(pet.captainSkill.description) : getConfigOfchinese("lSkillDecEmpty"));
}

std::string leaderSkillLine(const heroItemData& pet) {
    // Stricter than showLeaderSkill(): a skill that has an id but an empty name also counts as
    // none, so no brackets are put around a missing name.
    if (pet.captainSkill.id <= 0 || pet.captainSkill.name.empty())
        return getConfigOfchinese("lSkillDecEmpty");
    return formatText("【%s】%s", getLanguageDec(pet.captainSkill.name), getLanguageDec(pet.captainSkill.description));
}

std::string traitIcon(const heroItemData& pet) {
    const tb_specialSkill_config* trait = gameData().getConfigOfTb_specialSkill(pet.specialSkill.id);
    return trait ? formatText("ccbResources/out_ui/%s.png", trait->icon) : std::string();
}

std::string levelText(int level, int highest) {
    // With a highest level of 50, level 49 gives "49", while 50 and anything above it give the MAX
    // text.
    return level < highest ? std::to_string(level) : getConfigOfchinese("text_levelMax");
}

std::string raceText(const heroItemData& pet) {
    // A pet whose template the tables lack has no race.
    return pet.race > 0 ? getConfigOfchinese(formatText("race_type_%d", pet.race)) : std::string();
}

void showCooldown(eng::Label* label, const heroItemData& pet) {
    // The turns depend on the skill's level as well as its id, so both go into the lookup.
    if (const skill_ItemData* skill = gameData().getConfigOfskill(pet.activeSkill.id, pet.skilllv))
        label->setNumber(skill->cd);
}

void addPetIcon(const eng::Node* placeholder, heroItemData* pet) {
    heroItem* icon = addBeside(heroItem::create(), placeholder);
    icon->setTag(PetCard::kIconTag);
    icon->setData(pet);
}

void addStarRow(const eng::Node* placeholder, const heroItemData& pet, const StarPictures& pictures) {
    for (int index = 0; index < pet.maxStar; ++index) {
        // With 3 stars out of 5, indices 0 to 2 are lit and 3 and 4 are dim.
        auto* star = addBeside(eng::Sprite::create(index < pet.star ? pictures.lit : pictures.dim), placeholder);
        // Has to follow addBeside(), which copies the placeholder's anchor; the offset below
        // counts from a star's left edge.
        star->setAnchor({0, 0});
        // For 5 stars of width w the left edges run from -2.5w to 1.5w, so the row reaches 2.5w to
        // either side. The casts keep the half that integer division would lose.
        star->moveBy({(static_cast<float>(index) - static_cast<float>(pet.maxStar) / 2) * star->bounds().width, 0});
    }
}

void markPetSeen(heroItemData& pet) {
    // Cleared before the hub is called, so that the hub already finds the pet no longer new.
    pet.isNewInBag = false;
    hub().huanshou_cishu();
}
