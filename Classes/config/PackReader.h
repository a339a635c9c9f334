#pragma once

#include "base/AES.h"
#include "base/Json.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Gives the deciphered text of a packaged table such as "json/level.json"; the empty text when there is none.
using PackReader = std::function<std::string(const std::string& path)>;

/// The text of a table's file: its deciphered bytes up to the first zero.
std::string decipherTable(const kx::AES& cipher, std::string_view bytes);

/// Reads straight from the folder of a built pack, for programs that have no search paths.
PackReader packFolderReader(const std::filesystem::path& pack, const std::string& cipherKey);

/// The parsed table of that name: "level" is "json/level.json".
JsonView readTable(const PackReader& read, std::string_view name);

/// The rows "1" to "N" of a table, N being the number of its members. Those that are not objects are left out.
std::vector<JsonView> numberedRows(const JsonView& table);
