/*
 * Fills a panel with one monster's picture, figures, skills and two attribute icons. The host
 * passes an id to its layer, which looks the monster up in the tables and hands the row to a
 * single method that sets the widgets. Those widgets come from the layout through bind, so an id
 * can be shown only after that. Once loaded, the layer takes touches, and one outside the panel
 * closes the screen.
 */
#include "maoxian/MonsterInfoLook.h"

#include "CData.h"
#include "TextLookup.h"
#include "maoxian/LevelMapMgr.h"
#include "maoxian/MapParts.h"
#include "rules/Kinds.h"

namespace {

/// The attribute that this one beats.
int getContraryAttrType(int attribute) {
    switch (attribute) {
    case Attribute::Fire: return Attribute::Wood;
    case Attribute::Wood: return Attribute::Water;
    case Attribute::Light: return Attribute::Dark;
    case Attribute::Dark: return Attribute::Light;
    // Water lands here and beats Fire, which closes the ring of Fire, Wood and Water; Light and
    // Dark beat each other. A value that is no attribute gives Fire as well.
    default: return Attribute::Fire;
    }
}

} // namespace

MonsterInfoLook* MonsterInfoLook::createFor(int monsterId) {
    MonsterInfoLook* preview = create();
    if (preview)
        preview->setLookMonsterID(monsterId);
    return preview;
}

void MonsterInfoLook::setLookMonsterID(int id) {
    if (layer())
        layer()->setMonsterID(id);
}

void MonsterInfoLookLayer::bind(eng::Binder& layout) {
    layout.member("bg", panel_);
    layout.member("monstIcon", picture_);
    layout.member("HP", hp_);
    layout.member("ATK", attack_);
    layout.member("DEF", defence_);
    layout.member("bout", turns_);
    layout.members("skillDec%02d", skills_);
    layout.members("monstType%02d", attributes_);
    layout.button("onReturnClock", this, &MonsterInfoLookLayer::onReturnClock);
}

void MonsterInfoLookLayer::onLoaded() {
    takeTouches(priority::kScreen);
}

bool MonsterInfoLookLayer::onTouchBegan(const eng::Touch& touch) {
    if (panel_->isHit(touch.location))
        return true;
    closeScreen(this);
    return false;
}

void MonsterInfoLookLayer::setMonsterID(int id) {
    if (const configMonsterItem* monster = gameData().getConfigOfMonster(id))
        showMonsterInfo(*monster);
}

void MonsterInfoLookLayer::showMonsterInfo(const configMonsterItem& monster) {
    picture_->setPicture(CData::getBallName(monster.icon));
    picture_->setScale(monsterScale(monster));
    hp_->setNumber(monster.hp);
    attack_->setNumber(monster.PhysicalAttack);
    defence_->setNumber(monster.def);
    // The panel has one label for turns, so only the first entry of skill_bouts is shown, even for
    // a monster with two skills.
    turns_->setNumber(monster.skill_bouts[0]);
    for (std::size_t index = 0; index < skills_.size(); ++index) {
        // The index runs over the two labels, so skill_id must hold at least as many entries. An
        // id without a row in the skill table hides its label instead of leaving the layout's
        // text.
        const tb_monsterSkill_config* skill = gameData().getConfigOfmonsterSkill(monster.skill_id[index]);
        skills_[index]->setVisible(skill != nullptr);
        if (skill)
            skills_[index]->setText(getLanguageDec(skill->dec));
    }
    attributes_[0]->setPicture(LevelMapMgr::getAttributesTypeIconName(monster.attrType));
    attributes_[1]->setPicture(LevelMapMgr::getAttributesTypeIconName(getContraryAttrType(monster.attrType)));
}
