/*
 * Prints a test's figures as lines parted by tabs, and picks lists out of source files with a
 * regular expression.
 */
#include "tests/soak/Tally.h"

#include "tests/support/Folders.h"

#include <fmt/format.h>

#include <fstream>
#include <regex>

namespace soak {

void tally(const std::string& name, long count) {
    fmt::print("tally\t{}\t{}\n", name, count);
}

// Only the first match in a line counts. The result holds its groups without the whole match,
// which is element 0.
std::vector<std::vector<std::string>> matchesIn(const std::string& file, const std::string& pattern) {
    const std::regex expression(pattern);
    std::ifstream source(test::sourceFolder() / file);
    std::vector<std::vector<std::string>> found;
    std::smatch match;
    for (std::string line; std::getline(source, line);)
        if (std::regex_search(line, match, expression))
            found.emplace_back(match.begin() + 1, match.end());
    return found;
}

} // namespace soak
