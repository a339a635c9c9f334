/*
 * Asks for a file's size first and then reads that many bytes at once, so a file that cannot be
 * sized, opened or read in full gives nothing.
 */
#include "base/FileIo.h"

#include <fstream>

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}
