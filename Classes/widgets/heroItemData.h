#pragma once

#include "engine/core/Object.h"

#include <string>

class JsonView;

/// One pet as the client holds it: the server's values, with what the tables say of its template and skills.
class heroItemData : public eng::Object {
public:
    /// From a pet object of the server. A "chaid" of 0 gives an empty record; a missing table row leaves what would
    /// come from it empty.
    static eng::Ref<heroItemData> fromJson(const JsonView& pet);

    int chaid = 0;  ///< the instance id; 0 in an empty record
    int tempid = 0; ///< the template id
    int level = 0;
    int exp = 0;
    int hp = 0;
    int attack = 0;
    int reply = 0;                           ///< healing
    int hp_lv = 0, atk_lv = 0, reply_lv = 0; ///< how often each was enhanced
    int ordskilllv = 0;                      ///< the leader skill's level
    int skilllv = 0;                         ///< the active skill's level
    bool locked = false;
    bool newCollect = false; ///< new to the collection book

    std::string name;
    int icon = 0;
    int attribute = 0;
    int race = 0;
    int star = 0, maxStar = 0;
    int maxLevel = 0;
    int levelExp = 0; ///< the experience that completes the current level
    int basePrice = 0;
    int swallowExp = 0; ///< the experience that it gives as a material

    struct Skill {
        int id = 0;
        std::string name, description;
    };
    /// The leader skill, whose name and description are titles that are not yet looked up.
    Skill captainSkill;
    Skill activeSkill;
    /// The trait.
    Skill specialSkill;
    int skillMaxLevel = 0;
    int skillPoints = 0;

    int teamSlot = 0;        ///< in a team that the hub hands out: 1 to 4, or 5 for the reinforcement
    bool isNewInBag = false; ///< summoned, and not yet looked at
    bool isFriend = true;    ///< false only for a reinforcement hired from a stranger
};
