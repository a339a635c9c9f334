/*
 * Gives tests the pack and source folders fixed at build time, and temporary folders that live as
 * long as their object.
 */
#include "tests/support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace test {

std::filesystem::path packFolder() {
    return CAROM_PACK_DIR;
}

std::filesystem::path sourceFolder() {
    return CAROM_SOURCE_DIR;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carom-test-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so path_ is taken only once it has
    // succeeded.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code a failed removal does not throw, which in a destructor would end the
    // program.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view bytes) const {
    auto file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace test
