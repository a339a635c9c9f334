#pragma once

#include <string>
#include <vector>

namespace soak {

/// Prints one of a test's figures. `./check soak` adds up those of the same name.
void tally(const std::string& name, long count);

/// What a pattern's groups match in each line of a source file, for the lists that the language cannot go through.
std::vector<std::vector<std::string>> matchesIn(const std::string& file, const std::string& pattern);

} // namespace soak
