#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// The built pack.
std::filesystem::path packFolder();
/// The root of the project's sources.
std::filesystem::path sourceFolder();

/// A new, empty folder that is removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Writes a file below the folder, making the folders on the way, and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace test
