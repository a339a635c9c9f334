#pragma once

#include "config/Records.h"

#include <vector>

// What captain skills do. The leader brings one, and the reinforcement another.

namespace battle {

/// A pet's numbers for one battle.
struct PetStats {
    int hp = 0;
    int attack = 0;
    int recovery = 0;
    int attribute = 0;
    int race = 0;
};

struct Captain {
    const tb_captain_skills_ItemData& skill;
    /// The pet's index in the team.
    int pet = 0;
};
using Captains = std::vector<Captain>;

/// The pet with every boost that is meant for it, one after the other.
PetStats getPetProfit(const Captains& captains, PetStats pet);
/// The percentages that a monster of this attribute has its damage cut to.
std::vector<int> guardsAgainst(const Captains& captains, int monsterAttribute);
/// The hit points that the team regains each turn.
int captainHealing(const Captains& captains, const std::vector<PetStats>& team);
bool ignoresTerrain(const Captains& captains, int mapType);
/// A flag for each TeamState::Hazard; empty when no captain ignores any.
std::vector<int> ignoredHazards(const Captains& captains);

} // namespace battle
