#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

struct Paths {
    std::filesystem::path resources;
    std::filesystem::path config; ///< The settings file that holds `cipherKey` and `textureKey`.
    std::filesystem::path output; ///< Its `Default` folder is the builder's own: other files in it are removed.
    std::filesystem::path cache;  ///< Any number of builders may use one cache at the same time.
};

struct Report {
    std::vector<std::string> errors; ///< Each "file: reason".
    int made = 0;                    ///< Pictures and sounds that the cache did not hold.
    int written = 0;
    int removed = 0;
};

/// Brings the pack up to date with its sources.
Report build(const Paths& paths);

} // namespace pack
