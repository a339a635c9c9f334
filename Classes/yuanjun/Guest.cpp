/*
 * Looks up a leader skill's titles for display, with a fallback text when the id or the name is
 * missing.
 */
#include "yuanjun/Guest.h"

#include "TextLookup.h"
#include "widgets/heroItemData.h"

std::string leaderSkillLine(const heroItemData& pet) {
    if (pet.captainSkill.id <= 0 || pet.captainSkill.name.empty())
        return getConfigOfchinese("lSkillDecEmpty");
    return formatText("【%s】%s", getLanguageDec(pet.captainSkill.name), getLanguageDec(pet.captainSkill.description));
}
