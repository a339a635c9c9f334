// Enhancing, evolving and selling pets, fusing materials, and the collection book.

#include "base/Format.h"
#include "rules/GrowthRules.h"
#include "server/game/Feature.h"

#include <algorithm>

namespace server {
namespace {

// Changes what a player owns through pets and materials: pets are fed to another pet, evolved or
// sold, and materials are fused into new ones. The handlers take the pets, coins or materials that
// an action costs before they apply or grant its result, and emit an event once it is done. The
// formulas for cost, gain and skill chances come from the growth rules; this code collects their
// input and stores the outcome.
struct Success {
    int level;
    int upToRoll;
    int experiencePercent;
};
/// The game shows the plain gain beforehand; luck only ever adds to it.
constexpr std::array<Success, 3> kSuccesses{{{1, 85, 100}, {2, 97, 150}, {3, 100, 200}}};

// Gathers the figures that the growth rules need from a pet and its template, so enhance can go on
// using them after the pet has been eaten.
FeedTraits traitsOf(const Player& me, const Pet& pet) {
    const auto& kind = me.templateOf(pet);
    return {.level = pet.level, .race = kind.type, .skill = kind.skill, .swallowExp = kind.swallow_exp};
}

const Success& rollSuccess(World& world) {
    const int roll = world.random(1, 100);
    // The bounds are cumulative: rolls 1 to 85 give the plain gain, 86 to 97 give 150 percent and
    // 98 to 100 give 200. The last bound must stay at 100, or a high roll would find no entry to
    // return.
    return *std::ranges::find_if(kSuccesses, [roll](const Success& success) { return roll <= success.upToRoll; });
}

void spendMaterials(Player& me, const std::array<int, 5>& ids, const std::array<int, 5>& counts) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An id of 0 is an unused slot of the recipe.
        if (ids[i] != 0)
            me.spendMaterial(ids[i], counts[i]);
    }
}

Json::Value enhance(Player& me, const JsonView& request) {
    Pet& base = me.pet(request["tid"].asInt());
    const auto& kind = me.templateOf(base);
    // Only the eater is checked: a pet of the snack race may be fed to others but cannot be
    // enhanced itself.
    require(kind.type != kSnackRace);

    std::vector<FeedTraits> food;
    // Food arrives as "tid1", "tid2" and so on, and the first missing number ends the list: with
    // "tid1" and "tid3", only the first is eaten.
    for (int number = 1; request.has(formatText("tid%d", number)); ++number) {
        const int petId = request[formatText("tid%d", number)].asInt();
        // A pet cannot be its own food, since takePet would remove the very pet that is being
        // enhanced.
        require(number <= kMostFed && petId != base.id);
        food.push_back(traitsOf(me, me.takePet(petId)));
    }
    require(!food.empty());
    const int petsFed = static_cast<int>(food.size());
    me.spendCoins(enhancementCost(base.level, petsFed));

    // Taken before the level rises, so both the gain and the skill chance are worked out from the
    // pet as it was before the meal.
    const FeedTraits eater = traitsOf(me, base);
    const Success& success = rollSuccess(me.world);
    // Multiplies before dividing and drops the fraction: a gain of 333 at 150 percent gives 49950
    // / 100 = 499.
    const int gain = experienceGain(eater, food) * success.experiencePercent / 100;
    const LevelProgress reached = petLevelReached(me.tables, kind, {base.level, base.exp}, gain);
    base.level = reached.level;
    base.exp = reached.exp;
    // Without a next skill level in the table the chance is not rolled at all. One meal raises the
    // skill by one level at most, however much is fed.
    if (me.tables.getConfigOfskill(kind.skill, base.skillLevel + 1) &&
        me.world.chance(skillUpChance(me.tables, eater, food)))
        ++base.skillLevel;

    me.emit(event::PetEnhanced{base.id, petsFed});
    return ok({{"successLevel", success.level}});
}

/// The pet keeps its id, and with it its lock and its places in the teams.
Json::Value evolve(Player& me, const JsonView& request) {
    Pet& pet = me.pet(request["tid"].asInt());
    // Fetched before templateId changes, because the price, the materials and the new skill level
    // all depend on the old form.
    const auto& from = me.templateOf(pet);
    const auto& into = required(me.tables.getConfigOftb_pet_template(from.growpet), "evolve_finalForm");
    require(pet.level >= from.maxlv, "petNoFullMax");
    me.spendCoins(from.reitemmoney);
    spendMaterials(me, from.reitemid, from.reitemcount);

    pet.templateId = into.id;
    // Level and leader skill start again at 1, while the skill level is carried over by a rule
    // that looks at both forms.
    pet.level = pet.leaderSkillLevel = 1;
    pet.exp = 0;
    pet.skillLevel = evolvedSkillLevel(from, into, pet.skillLevel);
    me.emit(event::PetEvolved{pet.id});
    return ok({{"data", pet.id}});
}

Json::Value sell(Player& me, const JsonView& request) {
    const std::vector<int> petIds = request["tid"].asInts();
    require(!petIds.empty());
    // The price depends on the template alone, so levels gained by feeding add nothing to it.
    for (const int petId : petIds)
        me.grant({.coins = me.templateOf(me.takePet(petId)).base_price});
    me.emit(event::PetsSold{static_cast<int>(petIds.size())});
    return ok();
}

Json::Value collection(Player& me, const JsonView&) {
    return ok({{"data", jsonArray(me.collection)}});
}

Json::Value synthesize(Player& me, const JsonView& request) {
    const int materialId = request["stuffId"].asInt();
    const auto& recipe = required(me.tables.getConfigOftb_composite_formula(materialId));
    // Without this check a recipe with no ingredients would hand out its material for nothing.
    require(hasIngredients(recipe));
    spendMaterials(me, recipe.stuffId, recipe.stuffcount);
    me.grant({.materials = {{materialId, 1}}});
    me.emit(event::MaterialSynthesized{materialId});
    return ok();
}

const Feature kFeature([](Registry& on) {
    on.command(cmd::kEnhance, enhance);
    on.command(cmd::kEvolve, evolve);
    on.command(cmd::kSellPets, sell);
    on.command(cmd::kCollection, collection);
    on.command(cmd::kSynthesize, synthesize);
});

} // namespace
} // namespace server
