/*
 * Turns commands and texts into length-prefixed frames with an enciphered body, and a received
 * byte stream back into frames. The reader's buffer begins at a frame header: feed() appends to
 * its end and next() takes one whole frame off its front, so a caller repeats next() after each
 * feed() until it gives nothing. Once a header is rejected, failed_ stays set and both methods do
 * nothing more.
 */
#include "base/GameFrame.h"

#include <cstdint>

namespace {

constexpr std::string_view kMagic = "\x4E\x25\x26\x30\x09";
constexpr std::size_t kLengthOffset = 9;
constexpr std::size_t kCommandOffset = 13;
/// The length field counts the command id as well as the body.
constexpr std::size_t kCommandSize = 4;

void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (const unsigned shift : {24U, 16U, 8U, 0U})
        bytes += static_cast<char>(value >> shift);
}

std::uint32_t readBigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, 4))
        value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

std::optional<std::string> encodeFrame(const kx::AES& cipher, int command, std::string_view text) {
    if (text.size() > kMaxFrameBodySize)
        return std::nullopt;
    std::string bytes(kMagic);
    bytes.resize(kLengthOffset);
    // The length is that of the plain text, so the cipher has to keep the size: 10 bytes of text
    // give a length field of 14 and a frame of 13 + 14 = 27 bytes.
    appendBigEndian(bytes, static_cast<std::uint32_t>(text.size() + kCommandSize));
    appendBigEndian(bytes, static_cast<std::uint32_t>(command));
    return bytes + cipher.DataEncode(text);
}

void GameFrameReader::feed(std::string_view bytes) {
    if (!failed_)
        buffer_ += bytes;
}

std::optional<GameFrame> GameFrameReader::next() {
    if (failed_ || buffer_.size() < kFrameHeaderSize)
        return std::nullopt;
    const std::size_t size = kCommandOffset + readBigEndian(buffer_, kLengthOffset);
    // A length field below 4 could not even cover the command, and would make the subtraction for
    // the body wrap around.
    failed_ =
        size < kFrameHeaderSize || size > kMaxFrameSize || (magic_ == Magic::Required && !buffer_.starts_with(kMagic));
    if (failed_ || buffer_.size() < size)
        return std::nullopt;

    GameFrame frame;
    frame.command = static_cast<int>(readBigEndian(buffer_, kCommandOffset));
    frame.text = cipher_->DataDecode(std::string_view(buffer_).substr(kFrameHeaderSize, size - kFrameHeaderSize));
    frame.text = frame.text.substr(0, frame.text.find('\0'));
    buffer_.erase(0, size);
    return frame;
}
