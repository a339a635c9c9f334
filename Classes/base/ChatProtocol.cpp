/*
 * Turns chat packets into bytes and back. encode() picks the bodyOf() for the packet's type and
 * puts the header before its result; decode() reads the header and lets readBody() take the fields
 * off in the same order. Reader gathers the pieces of a stream and passes whole messages to
 * decode(). Each layout is spelled out once for writing and once for reading, so a change to one
 * needs the same change in the other.
 */
#include "base/ChatProtocol.h"

#include "base/Utf8.h"

#include <cstdint>

namespace chat {
namespace {

// The length and the type, two bytes each. The length in a message counts these four bytes too.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kNameFieldSize = 32;
constexpr std::size_t kAccountSize = 8 + kNameFieldSize;

// Writes the lowest byte first: 300, which is 0x012C, becomes 2C 01 in two bytes. The cast to
// unsigned comes before the shift so that a negative number gives its plain bit pattern.
template <std::size_t Size>
std::string littleEndian(auto number) {
    std::string bytes;
    for (std::size_t i = 0; i < Size; ++i)
        bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> (8 * i));
    return bytes;
}

std::string u16(auto number) {
    return littleEndian<2>(number);
}

std::string u32(auto number) {
    return littleEndian<4>(number);
}

std::string nameField(const std::string& name) {
    std::string field = utf8::cutToBytes(name, kNameFieldSize);
    // Fills the field up with zeros, at which Fields::name() stops. A name that takes all 32 bytes
    // has no zero after it, and is then read to the end of the field.
    field.resize(kNameFieldSize);
    return field;
}

std::string bodyOf(const Login& login) {
    return u32(kGameId) + u32(login.characterId) + nameField(login.name);
}

std::string bodyOf(const PlayerText& message) {
    const std::string text = utf8::cutToBytes(message.text, kMaxTextBytes);
    // The size is that of the text after the cut, so it matches the bytes that follow.
    return u32(1) + u32(message.accountId) + u16(text.size()) + text;
}

std::string bodyOf(const Delete& request) {
    return u32(request.messageId);
}

std::string bodyOf(const ServiceText& message) {
    const std::string name = utf8::cutToBytes(message.name, kMaxNameBytes);
    const std::string text = utf8::cutToBytes(message.text, kMaxTextBytes);
    // The zeros after the message id and after the time are places that readServiceText() skips, 4
    // and 12 bytes long.
    return u32(message.messageId) + u32(0) + u32(message.accountId) + u32(message.time) + std::string(12, '\0') +
           u16(name.size()) + u16(text.size()) + name + text;
}

std::string bodyOf(const HistoryLoaded&) {
    return {};
}

std::string bodyOf(const OnlineStatus& status) {
    return u32(status.accountId) + u32(status.online);
}

std::string bodyOf(const AccountList& list) {
    std::string body = u16(list.accounts.size());
    for (const Account& account : list.accounts)
        body += u32(account.id) + u32(account.online) + nameField(account.name);
    return body;
}

/// Takes fields off the front of a message. Reading past its end gives zeros and is remembered.
class Fields {
public:
    explicit Fields(std::string_view bytes) : rest_(bytes) {}

    std::string_view bytes(std::size_t count) {
        // Once a read has asked for too much, this stays false, even if later reads fit. The read
        // itself still gets what is left: 3 bytes when 4 were asked for.
        complete_ = complete_ && count <= rest_.size();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    std::size_t u16() { return number(2); }
    int u32() { return static_cast<int>(number(4)); }
    std::string name() {
        const std::string_view field = bytes(kNameFieldSize);
        return std::string(field.substr(0, field.find('\0')));
    }
    [[nodiscard]] std::size_t left() const { return rest_.size(); }
    [[nodiscard]] bool complete() const { return complete_; }

private:
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        unsigned shift = 0;
        for (const char byte : bytes(size)) {
            // Goes through unsigned char because a plain char may be negative, and a byte such as
            // 0x80 would then set all the higher bits as well.
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << shift;
            shift += 8;
        }
        return value;
    }

    std::string_view rest_;
    bool complete_ = true;
};

ServiceText readServiceText(Fields& fields) {
    ServiceText message;
    message.messageId = fields.u32();
    fields.bytes(4);
    message.accountId = fields.u32();
    message.time = fields.u32();
    fields.bytes(12);
    const std::size_t nameSize = fields.u16();
    const std::size_t textSize = fields.u16();
    // The two lengths must use up exactly what is left: 5 and 10 need 15 bytes. Otherwise both
    // texts stay empty, but the message is still returned with its ids.
    if (nameSize <= kMaxNameBytes && textSize <= kMaxTextBytes && nameSize + textSize == fields.left()) {
        message.name = fields.bytes(nameSize);
        message.text = fields.bytes(textSize);
    }
    return message;
}

AccountList readAccountList(Fields& fields) {
    AccountList list;
    // Stops at the announced count or when no whole account of 40 bytes is left, whichever comes
    // first. A count of 5 with 85 bytes gives 2 accounts, and the list still passes as complete.
    for (std::size_t count = fields.u16(); count > 0 && fields.left() >= kAccountSize; --count)
        list.accounts.push_back({fields.u32(), fields.u32() != 0, fields.name()});
    return list;
}

// The packets are built with braces because these evaluate their parts from left to right. In a
// call with parentheses the order of the reads would be open, and fields could be swapped.
std::optional<Packet> readBody(std::size_t type, Fields& fields) {
    switch (type) {
    case Login::kType: fields.bytes(4); return Login{fields.u32(), fields.name()};
    case PlayerText::kType: fields.bytes(4); return PlayerText{fields.u32(), std::string(fields.bytes(fields.u16()))};
    case Delete::kType: return Delete{fields.u32()};
    case ServiceText::kType: return readServiceText(fields);
    case HistoryLoaded::kType: return HistoryLoaded{};
    case OnlineStatus::kType: return OnlineStatus{fields.u32(), fields.u32() != 0};
    case AccountList::kType: return readAccountList(fields);
    default: return std::nullopt;
    }
}

} // namespace

int typeOf(const Packet& packet) {
    return std::visit([](const auto& message) { return message.kType; }, packet);
}

std::string encode(const Packet& packet) {
    const std::string body = std::visit([](const auto& message) { return bodyOf(message); }, packet);
    return u16(kHeaderSize + body.size()) + u16(typeOf(packet)) + body;
}

std::optional<Packet> decode(std::string_view message) {
    Fields fields(message);
    // The length is passed over: the end of the view tells where the message ends.
    fields.u16();
    auto packet = readBody(fields.u16(), fields);
    return fields.complete() ? packet : std::nullopt;
}

void Reader::feed(std::string_view bytes) {
    if (!failed_)
        buffer_ += bytes;
}

std::optional<Packet> Reader::next() {
    while (!failed_ && buffer_.size() >= kHeaderSize) {
        const std::size_t size = Fields(buffer_).u16();
        // A length below the header's own 4 bytes has to stop the reader: with 0, nothing would be
        // erased and the loop would meet the same bytes again.
        failed_ = size < kHeaderSize || size > kMaxMessageSize;
        if (failed_ || buffer_.size() < size)
            break;
        auto packet = decode(std::string_view(buffer_).substr(0, size));
        // May follow at once, since the packet holds copies of its texts. Of 10 bytes with a
        // length of 6, the last 4 remain as the start of the next message.
        buffer_.erase(0, size);
        if (packet)
            return packet;
    }
    return std::nullopt;
}

} // namespace chat
