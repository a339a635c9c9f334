/*
 * Applies AES-128 to whole blocks through OpenSSL. Both directions go through one helper, which
 * makes a cipher context for each call, so that calls on one object share nothing but the key.
 */
#include "base/AES.h"

#include <openssl/evp.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace kx {
namespace {

constexpr std::size_t kBlockSize = 16;

std::string transform(std::string_view key, std::string_view bytes, bool encipher) {
    // The copy is worked on in place, so a partial block at the end needs no further step: of 40
    // bytes, 32 are ciphered and 8 stay.
    std::string result(bytes);
    const auto wholeBlocks = static_cast<int>(result.size() - result.size() % kBlockSize);
    auto* data = reinterpret_cast<unsigned char*>(result.data());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int written = 0;
    // Padding is off because no final step follows: when deciphering, the last block would
    // otherwise be held back.
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          nullptr, encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_CipherUpdate(context.get(), data, &written, data, wholeBlocks) != 1)
        throw std::runtime_error("AES-128 is not available");
    return result;
}

} // namespace

AES::AES(std::string_view key) : key_(key) {
    // transform() hands over a bare pointer, from which the cipher reads 16 bytes whatever the
    // key's length.
    if (key.size() != kKeySize)
        throw std::invalid_argument("the cipher key must have 16 characters");
}

const AES* AES::GetInstance(std::string_view key) {
    static std::mutex mutex;
    static std::unique_ptr<AES> shared;
    const std::lock_guard lock(mutex);
    if (!shared || shared->key_ != key)
        shared = std::make_unique<AES>(key);
    return shared.get();
}

std::string AES::DataEncode(std::string_view bytes) const {
    return transform(key_, bytes, true);
}

std::string AES::DataDecode(std::string_view bytes) const {
    return transform(key_, bytes, false);
}

} // namespace kx
