/*
 * Makes random tokens, plain digests and password hashes, all printed as lowercase hexadecimal. A
 * password hash is one text, "rounds salt digest", and checking a password rebuilds that text from
 * the first two parts and compares the whole.
 */
#include "server/store/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr std::size_t kSaltBytes = 16;

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hex(const auto& bytes) {
    // Two digits for each byte, leading zero included: 10 becomes "0a", so the length is twice the
    // number of bytes.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string saltedHash(std::string_view password, int rounds, std::string_view salt) {
    Digest digest{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), bytesOf(salt),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(), digest.size(), digest.data()) != 1)
        throw std::runtime_error("a password could not be hashed");
    return fmt::format("{} {} {}", rounds, salt, hex(digest));
}

} // namespace

std::string randomToken(std::size_t bytes) {
    std::vector<unsigned char> token(bytes);
    if (RAND_bytes(token.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("the system has no random numbers");
    return hex(token);
}

std::string digestOf(std::string_view text) {
    Digest digest{};
    SHA256(bytesOf(text), text.size(), digest.data());
    return hex(digest);
}

std::string hashPassword(std::string_view password, int rounds) {
    // The salt is the 32 digits themselves, not the 16 bytes behind them, so it can be read back
    // as text.
    return saltedHash(password, rounds, randomToken(kSaltBytes));
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    int rounds = 0;
    std::string salt;
    // Reading stops at spaces, which hexadecimal digits never contain; the digest is left unread.
    std::istringstream(hash) >> rounds >> salt;
    const std::string attempt = saltedHash(password, rounds, salt);
    // The sizes must agree first, since the comparison reads hash.size() bytes of both; its
    // duration does not depend on where they differ.
    return attempt.size() == hash.size() && CRYPTO_memcmp(attempt.data(), hash.data(), hash.size()) == 0;
}

} // namespace server
