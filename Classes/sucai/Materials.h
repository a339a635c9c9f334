#pragma once

#include <array>
#include <string>

/// The picture of a material; empty for one that the table lacks.
std::string materialPicture(int materialId);
std::string materialName(int materialId);
/// Whether the player owns so many of each of the materials. An id of 0 stands for none.
bool hasMaterials(const std::array<int, 5>& ids, const std::array<int, 5>& counts);
