#pragma once

#include "base/AES.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kGameServerPort = 11009;
inline constexpr std::size_t kFrameHeaderSize = 17;
inline constexpr std::size_t kMaxFrameSize = 102400;
inline constexpr std::size_t kMaxFrameBodySize = kMaxFrameSize - kFrameHeaderSize;

/// One message of the game-server protocol, deciphered.
struct GameFrame {
    int command = 0;
    std::string text;
};

/// The bytes to send: header and enciphered body. Nothing when the text is longer than kMaxFrameBodySize.
std::optional<std::string> encodeFrame(const kx::AES& cipher, int command, std::string_view text);

/// Cuts a stream of bytes, fed in pieces of any size, into frames.
class GameFrameReader {
public:
    enum class Magic { Ignored, Required };

    /// The cipher must outlive the reader.
    explicit GameFrameReader(const kx::AES& cipher, Magic magic = Magic::Ignored) : cipher_(&cipher), magic_(magic) {}

    void feed(std::string_view bytes);
    /// The next whole frame, if there is one. Its text ends before the body's first zero byte.
    std::optional<GameFrame> next();
    /// Whether next() has met an impossible header. Nothing follows it, and the connection should be closed.
    [[nodiscard]] bool failed() const { return failed_; }

private:
    const kx::AES* cipher_;
    Magic magic_;
    std::string buffer_;
    bool failed_ = false;
};
