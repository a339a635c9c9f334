#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Finds resources by name. A plain value: a worker thread takes a copy.
class Files {
public:
    /// The folders to look in, in order, before the pack's root. Relative ones lie in the pack.
    void setSearchPaths(std::vector<std::filesystem::path> paths) { searchPaths_ = std::move(paths); }
    [[nodiscard]] const std::vector<std::filesystem::path>& searchPaths() const { return searchPaths_; }
    [[nodiscard]] const std::filesystem::path& writableFolder() const;

    /// Nothing when no folder has the file, or when the name is absolute or climbs out with "..".
    [[nodiscard]] std::optional<std::filesystem::path> find(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const;
    /// As read(), but a missing file is reported as a problem. Main thread only.
    [[nodiscard]] std::optional<std::string> require(const std::string& name) const;

private:
    std::vector<std::filesystem::path> searchPaths_;
};

Files& files();

/// Whether a name stays inside the folder that it is looked up in.
bool isContainedName(const std::string& name);
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all. The file, and any folder made on the way, are the owner's alone.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace eng
