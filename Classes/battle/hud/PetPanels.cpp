/*
 * Leads a press on a pet from the held finger to the use of its skill. showTip() notes the pet in
 * selected_ and starts a timer for the status panel; lifting the finger goes through
 * petBtn_click(), which puts the status away and passes the same pet on to the offer. selected_
 * stays set while the offer is open, and is cleared by useSkill() or cancelSkill(), or at once
 * when the skill is not ready. createPetInfoPanel() has to come first, since the other steps work
 * on the panels it reads.
 */
#include "battle/hud/PetPanels.h"

#include "battle/Effects.h"
#include "battle/UnitLayers.h"
#include "battle/hud/PetBar.h"
#include "battle/team/ActiveSkills.h"
#include "battle/team/Roster.h"

#include "CData.h"
#include "maoxian/LevelMapMgr.h"
#include "widgets/PetCard.h"

namespace battle {
namespace {

constexpr float kLongPressSeconds = 0.7F;

void open(eng::Node& panel) {
    panel.setVisible(true);
    panel.play(kMainTimeline);
}

} // namespace

void PetPanels::createPetInfoPanel() {
    status_.root = readOwnedLayout("ccb/ui/ver01/battle_statustip.ccbi", [this](auto& layout) { bindStatus(layout); });
    offer_.root = readOwnedLayout("ccb/ui/ver01/battle_skilltip.ccbi", [this](auto& layout) { bindOffer(layout); });
    for (eng::Node* panel : {status_.root, offer_.root})
        fire_.addChild(panel, z::kPanels)->setVisible(false);
}

// The status

void PetPanels::bindStatus(eng::Binder& layout) {
    layout.member("micon", status_.icon);
    layout.member("type", status_.trait);
    layout.member("label_mname", status_.name);
    layout.member("attrtype", status_.attribute);
    layout.member("label_atk", status_.attack);
    layout.member("label_rec", status_.recovery);
    layout.member("label_skillname2", status_.skillName);
    layout.member("label_skilldoc2", status_.skillText);
    layout.member("label_skilllv2", status_.skillLevel);
    layout.member("label_skillsp2", status_.skillWait);
}

void PetPanels::showTip(int pet) {
    selected_ = pet;
    after(kLongPressSeconds, &PetPanels::showPetTipTick);
}

void PetPanels::showPetTipTick() {
    // cancelSkill() clears the selection without stopping the timer, so the tick can come when no
    // pet is selected any more.
    if (!selected_)
        return;
    const heroItemData& pet = *fire_.team().pet(*selected_);
    status_.icon->setPicture(gameData().getPetIcomName(pet.tempid));
    status_.trait->setPicture(traitIcon(pet));
    status_.name->setText(pet.name);
    status_.attribute->setText(LevelMapMgr::getAttributesTypeName(pet.attribute));
    status_.attack->setNumber(fire_.team().stats(*selected_).attack);
    status_.recovery->setNumber(fire_.team().stats(*selected_).recovery);
    status_.skillText->setText(pet.activeSkill.description);
    // A pet may have no active skill. Its name, level and wait then share one placeholder text,
    // while the description above is set either way.
    if (const skill_ItemData* skill = fire_.skills().skillOf(*selected_)) {
        status_.skillName->setText(pet.activeSkill.name);
        status_.skillLevel->setNumber(pet.skilllv);
        status_.skillWait->setNumber(skill->cd);
    } else {
        for (eng::Label* label : {status_.skillName, status_.skillLevel, status_.skillWait})
            label->setText(getConfigOfchinese("skillDec"));
    }
    open(*status_.root);
}

// Stopping the timer matters as much as hiding the panel: after a short tap the status would
// otherwise still open, 0.7 seconds after the touch.
void PetPanels::hidePetTip() {
    fire_.unschedule(&PetPanels::showPetTipTick);
    status_.root->setVisible(false);
}

// selected_ outlives hidePetTip(), so a short tap leads to the offer just as a long press does.
void PetPanels::petBtn_click() {
    hidePetTip();
    if (selected_)
        showSkillTip(*selected_);
}

// The offer

void PetPanels::bindOffer(eng::Binder& layout) {
    layout.member("label_skillname1", offer_.name);
    layout.member("label_skilldoc1", offer_.text);
    layout.member("label_costSp", offer_.wait);
    layout.button("skill_use", &fire_, bound(&PetPanels::useSkill));
    layout.button("skill_cancel", &fire_, bound(&PetPanels::cancelSkill));
}

void PetPanels::showSkillTip(int pet) {
    // The lookup below is dereferenced unchecked and relies on a ready pet having a skill.
    if (!fire_.skills().isReady(pet))
        return selected_.reset();
    selected_ = pet;
    const skill_ItemData& skill = *fire_.skills().skillOf(pet);
    offer_.name->setText(getLanguageDec(skill.name));
    offer_.text->setText(getLanguageDec(skill.dec));
    offer_.wait->setNumber(skill.cd);
    open(*offer_.root);
}

void PetPanels::useSkill() {
    if (selected_)
        fire_.skills().use(*selected_);
    // Comes after the use, because it clears the selection that the use reads.
    cancelSkill();
}

void PetPanels::cancelSkill() {
    selected_.reset();
    offer_.root->setVisible(false);
}

} // namespace battle
