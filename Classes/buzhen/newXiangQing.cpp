/*
 * Fills the details screen from the pet that gameData holds as selected, and leaves the screen
 * empty of pet data if there is none. The back button asks showGuide first, which returns true
 * when the tutorial has taken over the press. Otherwise EvolutionDone leads back to the evolution
 * screens, and other modes just close this one. The tutorial's own callbacks come back into
 * showGuide or returnToEvolution, so both must work without a button press.
 */
#include "buzhen/newXiangQing.h"

#include "CData.h"
#include "guide/GuidePointer.h"
#include "maoxian/LevelMapMgr.h"
#include "widgets/Share.h"
#include "zhujiemian/zhujiemian.h"

namespace {

/// From the label of the race.
constexpr eng::Vec2 kAttributeIconShift{-80, -50};
// Shares the icon's drop of 50, so icon and name stand on one line below the race, with the icon
// 80 to the left.
constexpr eng::Vec2 kAttributeNameShift{0, -50};
constexpr eng::Color kAttributeColor{0, 255, 0};

} // namespace

void newXiangQingLayer::bind(eng::Binder& layout) {
    layout.member("mname", name_);
    layout.member("mno", number_);
    layout.member("type", race_);
    layout.member("lv", level_);
    layout.member("maxlv", maxLevel_);
    layout.member("exp", experience_);
    layout.member("hp", hp_);
    layout.member("atk", attack_);
    layout.member("rec", recovery_);
    layout.member("skill", skillName_);
    layout.member("skilldoc", skillText_);
    layout.member("skilllv", skillLevel_);
    layout.member("skillcd", cooldown_);
    layout.member("lskill", leaderName_);
    layout.member("lskilldoc", leaderText_);
    layout.member("label_texing", traitName_);
    layout.member("label_texingshuoming", traitText_);
    layout.member("texingtubiao", traitButton_);
    layout.member("yulan", figure_);
    layout.member("label_star", starPlace_);
    layout.member("touxiang", iconPlace_);
    layout.member("node_texing", traitBlock_);
    layout.member("node_bottom", lowerBlock_);
    layout.member("shareNode", shareBlock_);
    layout.button("fanhui", this, &newXiangQingLayer::fanhui);
    layout.button("share", this, &newXiangQingLayer::share);
    traitButton_->onTap(this, &newXiangQingLayer::toggleTrait);
}

void newXiangQingLayer::onLoaded() {
    takeTouches(priority::kScreen);
    shiftDown({lowerBlock_});
    shiftDown({figure_}, 1.F / 3);

    heroItemData* pet = gameData().getSelectItem();
    if (!pet)
        return;
    markPetSeen(*pet);
    showNumbers(*pet);
    showSkills(*pet);
    showTrait(*pet);
    showKind(*pet);
    addPetIcon(iconPlace_, pet);
    addStarRow(starPlace_, *pet);
    // A pet without a template record keeps the picture that the layout has put there.
    if (gameData().getConfigOftb_pet_template(pet->tempid))
        figure_->setPicture(CData::getPetMonsterName(pet->tempid));
    // In the collection book sharing depends on whether this kind of pet has been collected. In
    // other modes the block stays as the layout has it.
    if (gameData().openMode == OpenMode::CollectionBook)
        shareBlock_->setVisible(gameData().getCollectPetID().contains(pet->tempid));
}

void newXiangQingLayer::fanhui() {
    playClick();
    if (showGuide())
        return;
    if (gameData().openMode == OpenMode::EvolutionDone)
        returnToEvolution();
    else
        closeScreen(this);
}

void newXiangQingLayer::share() {
    playClick();
    shareScreen("xiangqing");
}

void newXiangQingLayer::toggleTrait() {
    playClick();
    traitBlock_->setVisible(!traitBlock_->isVisible());
    // The animation runs only when the block has just been opened, not when it is hidden.
    if (traitBlock_->isVisible())
        play("specialDec");
}

void newXiangQingLayer::showNumbers(const heroItemData& pet) {
    name_->setText(pet.name);
    number_->setNumber(pet.tempid);
    level_->setText(levelText(pet.level, pet.maxLevel));
    maxLevel_->setNumber(pet.maxLevel);
    // Shows what is missing to the next level: with levelExp 500 and exp 320 that is 180. At the
    // highest level it is 0.
    experience_->setNumber(pet.level < pet.maxLevel ? pet.levelExp - pet.exp : 0);
    hp_->setNumber(pet.hp);
    attack_->setNumber(pet.attack);
    recovery_->setNumber(pet.reply);
}

void newXiangQingLayer::showSkills(const heroItemData& pet) {
    // An id of 0 or below means that the pet has no active skill, and the labels get a common
    // substitute text.
    if (pet.activeSkill.id > 0) {
        skillName_->setText(pet.activeSkill.name);
        skillText_->setText(pet.activeSkill.description);
        skillLevel_->setText(levelText(pet.skilllv, pet.skillMaxLevel));
        showCooldown(cooldown_, pet);
    } else {
        for (eng::Label* label : {skillName_, skillLevel_, cooldown_})
            label->setText(getConfigOfchinese("skillDec"));
    }
    // The leader skill's texts go through getLanguageDec, while those of the active skill above
    // are shown as they stand.
    leaderName_->setText(getLanguageDec(pet.captainSkill.name));
    if (pet.captainSkill.id > 0)
        leaderText_->setText(getLanguageDec(pet.captainSkill.description));
}

void newXiangQingLayer::showTrait(const heroItemData& pet) {
    traitName_->setText(pet.specialSkill.name);
    traitText_->setText(pet.specialSkill.description);
    // No icon means no button, so the trait's text block cannot be toggled for such a pet.
    const std::string icon = traitIcon(pet);
    traitButton_->setVisible(!icon.empty());
    if (!icon.empty())
        traitButton_->setPictures(icon);
}

void newXiangQingLayer::showKind(const heroItemData& pet) {
    race_->setText(raceText(pet));
    addAt(eng::Sprite::create(LevelMapMgr::getAttributesTypeIconName(pet.attribute)),
          race_->position() + kAttributeIconShift);
    // The copy starts where the race label stands, which is why it is moved by a shift and not
    // placed.
    auto* attribute = addChild(labelLike(race_, LevelMapMgr::getAttributesTypeDec(pet.attribute)));
    attribute->moveBy(kAttributeNameShift);
    attribute->setColor(kAttributeColor);
}

bool newXiangQingLayer::showGuide() {
    GuideMgr* guide = GuideMgr::GetInstance();
    // Tested first because step 10005 stays done: without this check the last branch would catch
    // every later press.
    if (stepDone(10006))
        return false;
    if (stepDue(2004, 2003)) {
        explainDetails();
    } else if (stepDue(2007, 2006)) {
        // After the close only the guide and the hub are used, so nothing below depends on this
        // layer still existing.
        closeScreen(this);
        guide->setGuideIdState(2007, 1, true);
        guide->setCurGuideId(3000);
        hub().click_zendraxBtn();
    } else if (stepDone(10005)) {
        guide->showSkewDialog(10006, MaskLayer::Normal, eng::weakCall(this, &newXiangQingLayer::returnToEvolution), {},
                              {30, 33});
    } else {
        return false;
    }
    return true;
}

void newXiangQingLayer::explainDetails() {
    // Step 2006 is recorded before the pointer goes up, because the pointer's callback runs
    // showGuide again, and its 2007 branch looks for 2006.
    GuideMgr::GetInstance()->setGuideIdState(2006, 1, true);
    GuideMgr::GetInstance()->setGuideIdState(2005, 1, false);
    // With the figure at 600 and a screen offset of 40, y is 570, which puts the arrow at 485 and
    // the animated tip at 230.
    const float y = figure_->y() - 0.75F * screenOffset();
    MaskLayer* mask = showPointer({.step = 2004,
                                   .mark = GuidePointer::Unreported,
                                   .rect = {{0, -screenOffset()}, kDesignSize},
                                   .finger = GuidePointer::NoFinger,
                                   .tip = GuideTip{{335, y}, {380, 200}, MaskLayer::Normal, {58, 33}},
                                   .parent = this},
                                  eng::weakCall(this, &newXiangQingLayer::showGuide));
    mask->showArrowGuide({320, y - 85}, 0);
    mask->showArrowTipAni({320, y - 340}, MaskLayer::PetInfo);
}

void newXiangQingLayer::returnToEvolution() {
    // The other screen is opened first, and closing comes last because this layer may be released
    // by it.
    hub().openjh_beibao();
    closeScreen(this);
}
