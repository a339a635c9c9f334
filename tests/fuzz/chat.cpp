#include "base/ChatProtocol.h"
#include "tests/fuzz/Pieces.h"

/// However a stream is cut into pieces, the same messages come out of it, and each can be written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto readAll = [&](std::size_t pieceSize) {
        std::string messages;
        chat::Reader reader;
        fuzz::feedInPieces(reader, fuzz::asText(data, size), pieceSize, [&](const chat::Packet& packet) {
            const std::string bytes = chat::encode(packet);
            fuzz::expect(chat::encode(chat::decode(bytes).value()) == bytes);
            messages += bytes;
        });
        return std::pair(messages, reader.failed());
    };
    fuzz::expect(readAll(size + 1) == readAll(3));
    return 0;
}
