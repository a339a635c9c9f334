#pragma once

#include <string>

/// The picture of a material; empty for one that the table lacks.
std::string materialPicture(int materialId);
std::string materialName(int materialId);
