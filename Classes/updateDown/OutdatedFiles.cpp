#include "updateDown/OutdatedFiles.h"

#include "base/MD5.h"
#include "engine/core/Log.h"

namespace {

bool isUpToDate(const std::string& name, const std::string& digest, const PropertyList& localList,
                const eng::Files& files) {
    const auto listed = localList.find(name);
    if (listed == localList.end() || listed->second != digest)
        return false;
    const std::optional<std::string> bytes = files.read(name);
    return bytes && MD5::GetInstance()->DataEncode(*bytes) == digest;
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
