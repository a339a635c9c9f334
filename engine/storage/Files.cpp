/*
 * Looks up resources in the pack, and reads and writes whole files. Both read() and require() go
 * through find(), which refuses a name that isContainedName() rejects before joining it to a
 * folder. Failures come back as an empty optional or false, and require() also reports them.
 */
#include "engine/storage/Files.h"

#include "engine/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace eng {
namespace fs = std::filesystem;
namespace {

// Climbs to the nearest existing folder, then makes the missing ones from the top down. EEXIST
// counts as success because another thread or process may make the folder after the check.
bool makePrivateFolders(const fs::path& folder) {
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return true;
    return makePrivateFolders(folder.parent_path()) && (mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        // An interrupted write returns -1, which counts as 0 here, so the same bytes are tried
        // again; 3 written out of 10 leaves 7.
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

Files& files() {
    return service<Files>();
}

const fs::path& Files::writableFolder() const {
    return platform().writableFolder;
}

std::optional<fs::path> Files::find(const std::string& name) const {
    if (!isContainedName(name))
        return std::nullopt;
    const fs::path& pack = platform().packFolder;
    std::error_code error;
    for (const fs::path& folder : searchPaths_)
        if (auto candidate = pack / folder / name; fs::is_regular_file(candidate, error))
            return candidate;
    if (auto candidate = pack / name; fs::is_regular_file(candidate, error))
        return candidate;
    return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
    const auto file = find(name);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<std::string> Files::require(const std::string& name) const {
    auto bytes = read(name);
    if (!bytes)
        reportProblem("missing file " + name);
    return bytes;
}

bool isContainedName(const std::string& name) {
    const fs::path path(name);
    // Compares whole path parts: "a..b" passes, "a/../b" does not. A zero byte would end the name
    // early in system calls.
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // Fails if the file has shrunk since it was measured; an empty file gives an empty string, not
    // nothing.
    if (error || !stream.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool writeFileAtomically(const fs::path& file, std::string_view bytes) {
    if (!makePrivateFolders(file.parent_path()))
        return false;
    // The draft lies beside the target, so the rename stays on one file system and replaces the
    // target in one step.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes);
    // Closing comes first so that the descriptor is released even after a failed write.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

} // namespace eng
