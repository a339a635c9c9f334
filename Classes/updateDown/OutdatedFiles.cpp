#include "updateDown/OutdatedFiles.h"

#include "base/MD5.h"
#include "engine/core/Log.h"

namespace {

bool isUpToDate(const std::string& name, const std::string& digest, const PropertyList& localList,
                const eng::Files& files) {
    const auto listed = localList.find(name);
    if (listed == localList.end() || listed->second != digest)
        return false;
    // A file that is not there at all is fetched again; one that is there but cannot be read, or is empty, is left
    // alone.
    const std::optional<std::filesystem::path> file = files.find(name);
    if (!file)
        return false;
    const std::optional<std::string> bytes = eng::readFile(*file);
    return !bytes || bytes->empty() || MD5::GetInstance()->DataEncode(*bytes) == digest;
}

} // namespace

std::set<std::string> findOutdatedFiles(const PropertyList& offered, const PropertyList& localList,
                                        const eng::Files& files, const std::atomic<bool>& cancelled) {
    std::set<std::string> outdated;
    for (const auto& [name, digest] : offered) {
        if (cancelled)
            break;
        if (!isSafeResourceName(name))
            eng::log("The update's file name \"{}\" is refused", name);
        else if (!isUpToDate(name, digest, localList, files))
            outdated.insert(name);
    }
    return outdated;
}
