/*
 * Parses fuzzed property lists into an update manifest, requires that the manifest can be written
 * and read back, and checks its file names against a folder.
 */
#include "base/UpdateManifest.h"
#include "tests/fuzz/Pieces.h"

#include <filesystem>

namespace {

void checkManifest(std::string_view xml) {
    const auto entries = readPropertyList(xml);
    if (!entries)
        return;
    const UpdateManifest manifest = UpdateManifest::fromPropertyList(*entries);
    fuzz::expect(readPropertyList(writePropertyList(manifest.toPropertyList())).has_value());
    for (const auto& [name, digest] : manifest.files) {
        // A name such as "../x" would normalise to "/x", and an absolute one would replace "/data"
        // altogether.
        if (isSafeResourceName(name))
            fuzz::expect((std::filesystem::path("/data") / name).lexically_normal().string().starts_with("/data/"));
    }
}

} // namespace

/// No name that is taken as safe leaves its folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    checkManifest(text);
    // Here the input itself has to close the key and open the string.
    checkManifest("<plist><dict><key>" + text + "</string></dict></plist>");
    checkManifest("<plist><dict><key>" + text + "</key><string/></dict></plist>");
    return 0;
}
