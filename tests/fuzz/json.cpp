#include "tests/fuzz/Pieces.h"
#include "tests/support/JsonAgreement.h"

/// Our reader accepts what jsoncpp's does, and builds the same value, in the game's settings and the engine's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::expect(test::jsonDisagreement(fuzz::asText(data, size)).empty());
    return 0;
}
