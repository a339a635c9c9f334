/*
 * Computes MD5 digests with OpenSSL and prints each byte as two digits, so that 10 becomes "0a"
 * and a digest has 32 characters. A file is loaded whole before it is digested.
 */
#include "base/MD5.h"

#include "base/FileIo.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

const MD5* MD5::GetInstance() {
    static const MD5 instance;
    return &instance;
}

std::string MD5::DataEncode(std::string_view bytes) const {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5::GetMD5(const std::filesystem::path& file) const {
    const auto bytes = readWholeFile(file);
    return bytes ? DataEncode(*bytes) : std::string();
}
