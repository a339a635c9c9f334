#pragma once

#include "rules/Kinds.h"
#include "rules/TimeUnits.h"
#include "server/store/Stored.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace server {

/// Seconds since 1970.
using Time = std::int64_t;

struct Pet {
    int id = 0; ///< "chaid"; no two pets of any characters share it
    int templateId = 0;
    int level = 1, exp = 0;
    int skillLevel = 1, leaderSkillLevel = 1;
    int hpLevel = 0, attackLevel = 0, replyLevel = 0;
    bool locked = false;

    STORED_FIELDS(id, templateId, level, exp, skillLevel, leaderSkillLevel, hpLevel, attackLevel, replyLevel, locked)
    bool operator==(const Pet&) const = default;
};

/// A stage that has been won.
struct ClearedStage {
    int chapter = 0;
    std::array<int, 3> stars{}; ///< 1 for each condition met, in the best battle
    bool rewardClaimed = false;

    STORED_FIELDS(chapter, stars, rewardClaimed)
};

/// All that is saved of a player: what many features use is named here, the rest lies in their sections.
struct Character {
    int id = 0;
    std::string name;
    int profession = 1;
    bool seeded = false; ///< made up by the server, to keep a lone player company
    Time createdAt = 0, lastLogin = 0;
    int guideStep = 0; ///< the furthest step of the tutorial

    int level = 1, exp = 0;
    int crystals = 0, coins = 0, points = 0;
    int recharged = 0; ///< the crystals ever bought, which decide the VIP level
    int stamina = 0;
    Time staminaTime = 0; ///< when the next point of stamina began to grow
    Time lastFreeDraw = 0;
    int extraBagSlots = 0, extraFriendSlots = 0;

    std::map<int, Pet> pets;                         ///< by id
    std::array<int, kTeamCount * kTeamSize> teams{}; ///< pet ids, 0 where empty; position p is element p - 1
    int teamIndex = 1;
    std::set<int> collection;           ///< every template ever owned; kept up by itself
    std::map<int, int> materials;       ///< counts by id
    std::map<int, int> tickets;         ///< counts by number
    std::map<int, ClearedStage> stages; ///< by stage id, of every kind of chapter
    Sections sections;

    STORED_FIELDS(id, name, profession, seeded, createdAt, lastLogin, guideStep, level, exp, crystals, coins, points,
                  recharged, stamina, staminaTime, lastFreeDraw, extraBagSlots, extraFriendSlots, pets, teams,
                  teamIndex, collection, materials, tickets, stages, sections)

    /// A feature's own record: see Sections.
    template <class Record>
    Record& section() {
        return sections.get<Record>();
    }
};

} // namespace server
