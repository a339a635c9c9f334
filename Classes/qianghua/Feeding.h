#pragma once

#include "rules/GrowthRules.h"
#include "widgets/heroItemData.h"

#include <vector>

FeedTraits traitsOf(const heroItemData& pet);
/// Those of the pets that are chosen to be fed, in the order of choice.
std::vector<FeedTraits> chosenFood();
/// Whether the pet may be fed or sold: it is neither locked nor in any team.
bool isSpare(const heroItemData& pet);
