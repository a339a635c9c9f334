#pragma once

#include <string>

class heroItemData;

/// The template of the pet that the tutorial lends as a friend's.
inline constexpr int kTutorialGuest = 200;

/// A pet's leader skill in one line, or the text that says it has none.
std::string leaderSkillLine(const heroItemData& pet);
