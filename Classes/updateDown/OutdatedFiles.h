#pragma once

#include "base/UpdateManifest.h"
#include "engine/storage/Files.h"

#include <atomic>
#include <set>

/// The names that an update must fetch: those whose offered digest is not that of the local list, those that the search
/// paths do not find, and those whose file has another digest. A file that cannot be read, or is empty, is taken as it
/// is. A name that would lead out of the writable folder is never among them.
/// This reads every installed file, so it is work for another thread; it gives up as soon as `cancelled` is set.
std::set<std::string> findOutdatedFiles(const PropertyList& offered, const PropertyList& localList,
                                        const eng::Files& files, const std::atomic<bool>& cancelled);
