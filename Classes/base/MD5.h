#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Lowercase hexadecimal MD5 digests, as the update lists hold them.
class MD5 {
public:
    static const MD5* GetInstance();

    [[nodiscard]] std::string DataEncode(std::string_view bytes) const;
    /// The digest of a whole file; empty when it cannot be read.
    [[nodiscard]] std::string GetMD5(const std::filesystem::path& file) const;
};
