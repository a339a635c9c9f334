#include "server/features/Drops.h"

#include "server/features/Stages.h"
#include "server/game/World.h"

#include <charconv>

namespace server {
namespace {

constexpr int kSnackPercent = 45; ///< of the drops of waves without a boss
constexpr int kPetPercent = 35;
constexpr int kMaterialPercent = 70; ///< of the drops that are not pets
constexpr int kCoinsPerStamina = 50;
constexpr int kMaxDroppedStars = 4;

// An attribute's shard has the attribute's number as its id, and its gem that number plus kGemOffset.
constexpr int kGemOffset = 5;
constexpr int kStarDust = 11;
constexpr std::array kRareMaterials = {12, 12, 13, 13, 14};
/// The bosses of stages that ask for this level also drop the rare materials.
constexpr int kRareMaterialLevel = 10;

constexpr int kPlainSnack = 239;
constexpr int kRichSnack = 240;
/// Stages that ask for this level drop the rich snack, so that a team keeps up with their monsters.
constexpr int kRichSnackLevel = 7;

/// The first form of the pet that a monster looks like, or 0. A monster's icon ends in that pet's template id.
int petBehind(const Tables& tables, const configMonsterItem& monster) {
    const std::string_view digits = std::string_view(monster.icon).substr(monster.icon.rfind('_') + 1);
    int id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);

    const auto* pet = tables.getConfigOftb_pet_template(id);
    const auto& all = tables.getAllTemplatePet();
    // Each form's row precedes that of the next, so one pass backwards reaches the first.
    for (auto earlier = all.rbegin(); pet && earlier != all.rend(); ++earlier) {
        if ((*earlier)->growpet == pet->id)
            pet = *earlier;
    }
    return pet && pet->star <= kMaxDroppedStars ? pet->id : 0;
}

/// A snack, the pet behind the monster, or 0.
int rollPet(Player& me, const tb_zhanyi_ItemData& stage, const configMonsterItem& monster, bool isBoss) {
    if (!isBoss && me.world.chance(kSnackPercent))
        return stage.need_level >= kRichSnackLevel ? kRichSnack : kPlainSnack;
    return me.world.chance(kPetPercent) ? petBehind(me.tables, monster) : 0;
}

int materialOf(World& world, const tb_zhanyi_ItemData& stage, const configMonsterItem& monster, bool isBoss) {
    const int shard = std::clamp<int>(monster.attrType, Attribute::Fire, Attribute::Dark);
    if (!isBoss)
        return shard;
    if (stage.need_level >= kRareMaterialLevel && world.chance(50))
        return world.pick(kRareMaterials);
    return world.chance(50) ? shard + kGemOffset : kStarDust;
}

} // namespace

Json::Value Drop::toJson() const {
    return jsonObject({{"monst", monsterId}, {"petid", petTemplate}, {"stuffid", material}, {"money", coins}});
}

Reward Drop::reward() const {
    Reward reward{.coins = coins};
    if (petTemplate != 0)
        reward.pets = {petTemplate};
    if (material != 0)
        reward.materials = {{material, 1}};
    return reward;
}

std::optional<Drop> rollDrop(Player& me, const tb_zhanyi_ItemData& stage, int waveIndex) {
    World& world = me.world;
    const auto* wave = me.tables.getConfigOftb_mconfig(std::to_string(stage.mconfig.at(waveIndex)));
    if (!wave || !world.chance(wave->droprate * eventRate(me.tables, stage.yid, ChapterBonusKind::Drops) / 100))
        return std::nullopt;

    std::vector<int> monsters(wave->monsterid.begin(), wave->monsterid.end());
    std::erase(monsters, 0);
    const bool hasBoss = wave->vic_conditions != 0;
    const auto* carrier =
        me.tables.getConfigOfMonster(hasBoss || monsters.empty() ? wave->vic_conditions : world.pick(monsters));
    if (!carrier)
        return std::nullopt;

    // The tutorial points at fixed places in the bag, so its battles add no pets to it.
    if (const int pet = me.inTutorial() ? 0 : rollPet(me, stage, *carrier, hasBoss); pet != 0)
        return Drop{.monsterId = carrier->id, .petTemplate = pet};
    if (hasBoss || world.chance(kMaterialPercent))
        return Drop{.monsterId = carrier->id, .material = materialOf(world, stage, *carrier, hasBoss)};
    return Drop{.monsterId = carrier->id, .coins = kCoinsPerStamina * stage.need_energy};
}

} // namespace server
