#pragma once

#include <string>

class heroItemData;

/// A pet's leader skill in one line, or the text that says it has none.
std::string leaderSkillLine(const heroItemData& pet);
