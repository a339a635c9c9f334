#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

/// The cipher of frame bodies and packaged tables: AES-128 on each whole 16-byte block by itself. A trailing partial
/// block stays as it is, so the output is exactly as long as the input. Any number of threads may use one object.
class AES {
public:
    static constexpr std::size_t kKeySize = 16;

    /// Throws std::invalid_argument unless the key has exactly kKeySize bytes.
    explicit AES(std::string_view key);

    /// The shared cipher. Asking with another key replaces it, which must not overlap with its use.
    static const AES* GetInstance(std::string_view key);

    [[nodiscard]] std::string DataEncode(std::string_view bytes) const;
    [[nodiscard]] std::string DataDecode(std::string_view bytes) const;

private:
    std::string key_;
};

} // namespace kx
