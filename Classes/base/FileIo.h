#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
