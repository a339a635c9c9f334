/*
 * Builds a pet record in three steps: the server's values, the template row found by `tempid`, and
 * the skill rows that the template names. The order matters, because the later steps look up the
 * experience by the pet's level and the active skill by its skill level, and both come from the
 * first step.
 */
#include "widgets/heroItemData.h"

#include "CData.h"
#include "net/ReplyLimits.h"

namespace {

void readServerValues(heroItemData& record, const JsonView& pet) {
    record.tempid = pet["tempid"].asInt();
    record.level = readCount(pet["level"]);
    record.exp = readAmount(pet["exp"]);
    record.hp = readStat(pet["hp"]);
    record.attack = readStat(pet["attack"]);
    record.reply = readStat(pet["reply"]);
    record.hp_lv = readCount(pet["hp_lv"]);
    record.atk_lv = readCount(pet["atk_lv"]);
    record.reply_lv = readCount(pet["reply_lv"]);
    record.ordskilllv = readCount(pet["ordskilllv"]);
    record.skilllv = readCount(pet["skilllv"]);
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
    // Each skill gets its id before its row is looked up, so a missing row leaves the id with
    // empty texts. Readers must therefore check the name as well, as leaderSkillLine() does.
    record.captainSkill.id = kind.ordskill;
    if (const auto* row = tables.getConfigOftb_captain_skills(kind.ordskill))
        record.captainSkill = {kind.ordskill, row->name, row->dec};

    record.activeSkill.id = kind.skill;
    // The row belongs to a skill at one level; without it the maximum level and the points stay 0
    // too.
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
    // The caller gets a record even here, never null, and can tell an empty one by its `chaid`.
    if (record->chaid == 0)
        return record;

    readServerValues(*record, pet);
    if (const auto* kind = gameData().getConfigOftb_pet_template(record->tempid)) {
        readTemplate(*record, *kind);
        readSkills(*record, *kind);
    }
    return record;
}
