#include "widgets/heroItemData.h"

#include "CData.h"

namespace {

void readServerValues(heroItemData& record, const JsonView& pet) {
    record.tempid = pet["tempid"].asInt();
    record.level = pet["level"].asInt();
    record.exp = pet["exp"].asInt();
    record.hp = pet["hp"].asInt();
    record.attack = pet["attack"].asInt();
    record.reply = pet["reply"].asInt();
    record.hp_lv = pet["hp_lv"].asInt();
    record.atk_lv = pet["atk_lv"].asInt();
    record.reply_lv = pet["reply_lv"].asInt();
    record.ordskilllv = pet["ordskilllv"].asInt();
    record.skilllv = pet["skilllv"].asInt();
    record.locked = pet["lock_status"].asBool();
    record.newCollect = pet["newCollect"].asBool();
}

void readTemplate(heroItemData& record, const tb_pet_template_ItemData& kind) {
    record.name = getLanguageDec(kind.nickname);
    record.icon = kind.icon;
    record.attribute = kind.attrType;
    record.race = kind.type;
    record.star = kind.star;
    record.maxStar = kind.maxstar;
    record.maxLevel = kind.maxlv;
    record.levelExp = gameData().getConfigOftb_pet_experience(record.level, kind.exp_type);
    record.basePrice = kind.base_price;
    record.swallowExp = kind.swallow_exp;
}

void readSkills(heroItemData& record, const tb_pet_template_ItemData& kind) {
    const Tables& tables = gameData();
    record.captainSkill.id = kind.ordskill;
    if (const auto* row = tables.getConfigOftb_captain_skills(kind.ordskill))
        record.captainSkill = {kind.ordskill, row->name, row->dec};

    record.activeSkill.id = kind.skill;
    if (const auto* row = tables.getConfigOfskill(kind.skill, record.skilllv)) {
        record.activeSkill = {kind.skill, getLanguageDec(row->name), getLanguageDec(row->dec)};
        record.skillMaxLevel = row->maxLevel;
        record.skillPoints = row->sp;
    }

    record.specialSkill.id = kind.specialskill;
    if (const auto* row = tables.getConfigOfTb_specialSkill(kind.specialskill))
        record.specialSkill = {kind.specialskill, getLanguageDec(row->name), getLanguageDec(row->dec)};
}

} // namespace

eng::Ref<heroItemData> heroItemData::fromJson(const JsonView& pet) {
    auto record = eng::makeRef<heroItemData>();
    record->chaid = pet["chaid"].asInt();
    if (record->chaid == 0)
        return record;

    readServerValues(*record, pet);
    if (const auto* kind = gameData().getConfigOftb_pet_template(record->tempid)) {
        readTemplate(*record, *kind);
        readSkills(*record, *kind);
    }
    return record;
}
