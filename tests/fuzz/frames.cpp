/*
 * Reads the fuzzer's bytes as a stream of encrypted game frames, once whole and once in pieces of
 * five bytes, and requires equal output and the same failure state.
 */
#include "base/GameFrame.h"
#include "base/Json.h"
#include "tests/fuzz/Pieces.h"

/// However a stream is cut into pieces, the same frames come out of it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kx::AES cipher("0123456789abcdef");
    const auto readAll = [&](std::size_t pieceSize) {
        std::string frames;
        GameFrameReader reader(cipher);
        fuzz::feedInPieces(reader, fuzz::asText(data, size), pieceSize, [&](const GameFrame& frame) {
            frames += encodeFrame(cipher, frame.command, writeJson(parseJson(frame.text)["data"].raw())).value_or("");
            frames += frame.text;
        });
        return std::pair(frames, reader.failed());
    };
    // A piece of size + 1 holds the entire stream.
    fuzz::expect(readAll(size + 1) == readAll(5));
    return 0;
}
