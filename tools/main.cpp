/*
 * Hands four paths from the command line to pack::build, prints its errors and a summary if any
 * file changed, and exits with 0, with 1 on errors or with 2 on wrong usage.
 */
#include "tools/pack/Builder.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: carom-pack RESOURCES CONFIG OUTPUT CACHE\n");
        return 2;
    }
    const pack::Report report = pack::build({argv[1], argv[2], argv[3], argv[4]});
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    if (report.written + report.removed > 0)
        fmt::print("pack: {} written, {} removed, {} drawn or synthesised\n", report.written, report.removed,
                   report.made);
    return report.errors.empty() ? 0 : 1;
}
