#pragma once

#include "rules/PetRules.h"

#include <map>
#include <span>

/// The most pets that one enhancement takes, and the most that a player picks for a sale by hand.
inline constexpr int kMostFed = 5;
inline constexpr int kMostSoldByHand = 10;
/// The race of the pets that are only good as food.
inline constexpr int kSnackRace = 6;
/// The template that the tutorial feeds to the starter.
inline constexpr int kLessonSnack = 240;

/// What matters of a pet that feeds or is fed.
struct FeedTraits {
    int level = 1;
    int race = 0;
    int skill = 0;
    int swallowExp = 0;
};

/// The coins that it costs to feed so many pets to one of that level.
int enhancementCost(int baseLevel, int petsFed);
/// The experience in a pet, whoever eats it.
int feedValue(const FeedTraits& food);
/// The experience that the base gains. A pet of its own race gives half, rounded down.
int experienceGain(const FeedTraits& base, std::span<const FeedTraits> food);
/// The chance, in percent and possibly above 100, that the base's active skill rises; none for a base without one.
int skillUpChance(const Tables& tables, const FeedTraits& base, std::span<const FeedTraits> food);

/// The numbers that a pet is promised for its next form, in which it starts at level 1.
PetStats evolvedStats(const tb_pet_template_ItemData& from, const tb_pet_template_ItemData& into,
                      const PetStats& statLevels);
/// An active skill keeps its level only when the next form has the same one.
int evolvedSkillLevel(const tb_pet_template_ItemData& from, const tb_pet_template_ItemData& into, int skillLevel);

/// A recipe that takes nothing makes nothing.
bool hasIngredients(const tb_composite_formula& recipe);
/// Whether the counts by id that are `owned` cover so many of each of the materials. An id of 0 stands for none.
bool hasMaterials(const std::map<int, int>& owned, const std::array<int, 5>& ids, const std::array<int, 5>& counts);
