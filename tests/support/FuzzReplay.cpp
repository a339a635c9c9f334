// Runs a fuzzer's entry point without libFuzzer, so that every build compiles the fuzzers and tries them briefly: on
// each file named on the command line (folders are searched), and on variants of them spoilt in ways that are the same
// at every run. A failed expectation aborts, as under libFuzzer.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kVariantsOfEach = 100;
constexpr std::size_t kLongestVariant = 4096;

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::vector<std::string> seeds(const std::vector<std::string>& paths) {
    std::vector<std::string> found{""};
    const auto add = [&found](const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        found.emplace_back(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        found.back().resize(std::min(found.back().size(), kLongestVariant));
    };
    for (const std::filesystem::path path : paths) {
        if (!std::filesystem::is_directory(path)) {
            add(path);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.is_regular_file())
                add(entry.path());
        }
    }
    return found;
}

/// Cuts, flips, repeats or adds bytes.
std::string spoilt(std::string input, std::mt19937& random) {
    const auto below = [&random](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
    for (int change = 1 + static_cast<int>(below(4)); change > 0; --change) {
        switch (below(4)) {
        case 0: input.resize(below(input.size() + 1)); break;
        case 1:
            if (!input.empty())
                input[below(input.size())] = static_cast<char>(random());
            break;
        case 2: input += input.substr(below(input.size() + 1)); break;
        default: input.insert(below(input.size() + 1), below(8) + 1, static_cast<char>(random()));
        }
    }
    input.resize(std::min(input.size(), kLongestVariant));
    return input;
}

} // namespace

int main(int argc, char** argv) {
    std::mt19937 random(1);
    const std::vector<std::string> originals = seeds({argv + 1, argv + argc});
    for (const std::string& original : originals) {
        run(original);
        for (int variant = 0; variant < kVariantsOfEach; ++variant)
            run(spoilt(original, random));
    }
    std::printf("%zu inputs and %d variants of each went through\n", originals.size(), kVariantsOfEach);
    return 0;
}
