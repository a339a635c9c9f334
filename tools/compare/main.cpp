// carom-compare-pictures FOLDER FOLDER: tells whether two folders of PNGs, such as two runs of the tour, hold the same
// pictures pixel for pixel, whatever their files' bytes. Lists each picture that differs or that only one folder has.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(const fs::path& file) {
    Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!read)
        return read;
    return {SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

/// How many pixels differ, or -1 when the sizes do or a file cannot be read.
long differingPixels(const fs::path& first, const fs::path& second) {
    const Surface a = load(first);
    const Surface b = load(second);
    if (!a || !b || a->w != b->w || a->h != b->h)
        return -1;
    long differing = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const std::uint32_t*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch / 4;
        const auto* rowB = static_cast<const std::uint32_t*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch / 4;
        for (int x = 0; x < a->w; ++x)
            differing += rowA[x] != rowB[x] ? 1 : 0;
    }
    return differing;
}

std::set<fs::path> picturesIn(const fs::path& folder) {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            found.insert(entry.path().lexically_relative(folder));
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || !fs::is_directory(argv[1]) || !fs::is_directory(argv[2])) {
        std::fprintf(stderr, "Usage: %s FOLDER FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path first = argv[1];
    const fs::path second = argv[2];
    std::set<fs::path> all = picturesIn(first);
    const std::set<fs::path> inSecond = picturesIn(second);
    all.insert(inSecond.begin(), inSecond.end());
    int differing = 0;
    for (const fs::path& name : all) {
        if (!fs::exists(first / name) || !fs::exists(second / name)) {
            std::printf("only in %s: %s\n", fs::exists(first / name) ? argv[1] : argv[2], name.c_str());
            ++differing;
        } else if (const long pixels = differingPixels(first / name, second / name); pixels != 0) {
            if (pixels < 0)
                std::printf("unreadable or of another size: %s\n", name.c_str());
            else
                std::printf("%ld pixels differ: %s\n", pixels, name.c_str());
            ++differing;
        }
    }
    std::printf("%zu pictures compared, %d differ\n", all.size(), differing);
    return differing == 0 ? 0 : 1;
}
