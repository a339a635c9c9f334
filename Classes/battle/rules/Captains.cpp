/*
 * Works out what captain skills change in a battle: pet stats, damage guards, healing, terrain and
 * hazards. Each function walks the captains it is given, picks those of one skill type and returns
 * a result without keeping state. Boosts and guards share flags() to match an attribute or race
 * against a skill's targets.
 */
#include "battle/rules/Captains.h"

#include "battle/rules/Damage.h"
#include "battle/rules/Types.h"
#include "player/TeamState.h"

#include <algorithm>
#include <cstdlib>

namespace battle {
namespace {

bool flags(const tb_captain_skills_ItemData& skill, int attributeOrRace) {
    std::vector<int> targets;
    TeamState::getTargetObject(skill.targetObject, targets);
    // A 0 stands for no attribute or race and is refused even if the list should hold it.
    return attributeOrRace != 0 && std::find(targets.begin(), targets.end(), attributeOrRace) != targets.end();
}

bool boosts(const tb_captain_skills_ItemData& skill, const PetStats& pet) {
    if (skill.skillType != CaptainSkillType::Boost)
        return false;
    switch (skill.targetType) {
    case CaptainTarget::AllPets: return true;
    case CaptainTarget::PetAttributes: return flags(skill, pet.attribute);
    case CaptainTarget::PetRaces: return flags(skill, pet.race);
    default: return false;
    }
}

} // namespace

PetStats getPetProfit(const Captains& captains, PetStats pet) {
    for (const Captain& captain : captains) {
        if (!boosts(captain.skill, pet))
            continue;
        // Each boost works on the rounded result of the one before. An attack of 101 with two
        // boosts of 150 becomes 151 and then 226, where a single rounding at the end would give
        // 227.
        pet.attack = percentRoundedDown(pet.attack, captain.skill.effect1);
        pet.hp = percentRoundedDown(pet.hp, captain.skill.effect2);
        pet.recovery = percentRoundedDown(pet.recovery, captain.skill.effect3);
    }
    return pet;
}

std::vector<int> guardsAgainst(const Captains& captains, int monsterAttribute) {
    std::vector<int> guards;
    for (const Captain& captain : captains) {
        const auto& skill = captain.skill;
        // The target type is tested too, because the same numbers can stand for races or pet
        // attributes in other skills.
        if (skill.skillType == CaptainSkillType::Guard && skill.targetType == CaptainTarget::MonsterAttributes &&
            flags(skill, monsterAttribute))
            guards.push_back(skill.effect1);
    }
    return guards;
}

int captainHealing(const Captains& captains, const std::vector<PetStats>& team) {
    int healing = 0;
    // Healing adds up instead of compounding, each share taken from the captain's own pet.
    // captain.pet must be a valid index into the team.
    for (const Captain& captain : captains)
        if (captain.skill.skillType == CaptainSkillType::Heal)
            healing += percentRoundedDown(team[captain.pet].recovery, captain.skill.effect1);
    return healing;
}

bool ignoresTerrain(const Captains& captains, int mapType) {
    return std::any_of(captains.begin(), captains.end(), [mapType](const Captain& captain) {
        // Here the target is one map type, compared whole and not unpacked by flags().
        return captain.skill.skillType == CaptainSkillType::Terrain && captain.skill.targetObject == mapType;
    });
}

std::vector<int> ignoredHazards(const Captains& captains) {
    std::vector<int> ignored;
    for (const Captain& captain : captains) {
        if (captain.skill.skillType != CaptainSkillType::PropImmunity)
            continue;
        const int code = std::abs(captain.skill.targetObject);
        // Only the first immune captain really grows the list, with zeros; later ones keep the
        // flags already set. Spikes must stay the highest index.
        ignored.resize(TeamState::Spikes + 1);
        // Each decimal digit is a switch: 1010 sets Mine and Stop. The flags of several captains
        // are merged.
        ignored[TeamState::Mine] |= static_cast<int>(code >= 1000);
        ignored[TeamState::Vortex] |= static_cast<int>(code % 1000 >= 100);
        ignored[TeamState::Stop] |= static_cast<int>(code % 100 >= 10);
        ignored[TeamState::Spikes] |= static_cast<int>(code % 10 != 0);
    }
    return ignored;
}

} // namespace battle
