/*
 * Computes what feeding and evolving pets costs and yields, in integers and without keeping any
 * state.
 */
#include "rules/GrowthRules.h"

#include "config/Tables.h"

#include <algorithm>

int enhancementCost(int baseLevel, int petsFed) {
    constexpr int kCoinsALevel = 100;
    return baseLevel * kCoinsALevel * petsFed;
}

int feedValue(const FeedTraits& food) {
    // Multiplying before dividing loses less: a swallowExp of 7 at level 2 gives 42 / 5 = 8. At
    // level 1 the value is swallowExp itself.
    return food.swallowExp * (food.level + 4) / 5;
}

int experienceGain(const FeedTraits& base, std::span<const FeedTraits> food) {
    int gain = 0;
    // Halves are rounded for each pet, not for the sum: two of the base's race worth 5 each give 2
    // + 2 = 4.
    for (const FeedTraits& pet : food)
        gain += pet.race == base.race ? feedValue(pet) / 2 : feedValue(pet);
    return gain;
}

int skillUpChance(const Tables& tables, const FeedTraits& base, std::span<const FeedTraits> food) {
    // Otherwise food without a skill would match a base without one and count as a teacher.
    if (base.skill == 0)
        return 0;
    const auto teachers = std::ranges::count(food, base.skill, &FeedTraits::skill);
    return static_cast<int>(teachers) * tables.configValue("skillUpLevelRate");
}

PetStats evolvedStats(const tb_pet_template_ItemData& from, const tb_pet_template_ItemData& into,
                      const PetStats& statLevels) {
    // The raises carry over at the old form's worth: 3 raises with a from.add_hp of 10 add 30,
    // whatever into.add_hp is.
    const PetStats fresh = petStats(into, 1);
    return {
        .hp = fresh.hp + from.add_hp * statLevels.hp,
        .attack = fresh.attack + from.add_atk * statLevels.attack,
        .reply = fresh.reply + from.add_reply * statLevels.reply,
    };
}

int evolvedSkillLevel(const tb_pet_template_ItemData& from, const tb_pet_template_ItemData& into, int skillLevel) {
    return from.skill == into.skill ? skillLevel : 1;
}

bool hasIngredients(const tb_composite_formula& recipe) {
    return std::ranges::any_of(recipe.stuffId, [](int id) { return id != 0; });
}

bool hasMaterials(const std::map<int, int>& owned, const std::array<int, 5>& ids, const std::array<int, 5>& counts) {
    return std::ranges::equal(ids, counts, [&owned](int id, int count) {
        return id == 0 || (owned.contains(id) ? owned.at(id) : 0) >= count;
    });
}
