/*
 * Computes a pet's numbers from its template and moves it through the levels as experience comes
 * in.
 */
#include "rules/PetRules.h"

#include "config/Tables.h"

PetStats petStats(const tb_pet_template_ItemData& kind, int level, const PetStats& statLevels) {
    // Level 1 already includes one step: an init_hp of 100 and an enhanced_hp of 10 give 110.
    return {
        .hp = kind.init_hp + kind.enhanced_hp * level + kind.add_hp * statLevels.hp,
        .attack = kind.init_atk + kind.enhanced_atk * level + kind.add_atk * statLevels.attack,
        .reply = kind.init_reply + kind.enhanced_reply * level + kind.add_reply * statLevels.reply,
    };
}

LevelProgress petLevelReached(const Tables& tables, const tb_pet_template_ItemData& kind, LevelProgress from,
                              int gain) {
    LevelProgress reached{from.level, from.exp + gain};
    for (; reached.level < kind.maxlv; ++reached.level) {
        const int needed = tables.getConfigOftb_pet_experience(reached.level, kind.exp_type);
        // If level 1 needs 100, then 100 stays at level 1, while 101 becomes level 2 with 1 left.
        if (reached.exp <= needed)
            return reached;
        reached.exp -= needed;
    }
    return {reached.level, 0};
}
