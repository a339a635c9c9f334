/*
 * Measures what the pack weighs and how long its pictures take to decode. One pass over the folder
 * sums the file sizes and keeps the contents of each picture in memory, already deciphered, so the
 * timed part holds neither disk reads nor deciphering. A table of offsets then gives each picture
 * its own stretch of two equally large buffers. Closures built over those shared buffers decode or
 * copy one picture, and wrappers run them over the whole list on one thread or on the decoding
 * threads, which yields four medians.
 */
#include "base/AES.h"
#include "base/Settings.h"
#include "bench/Figures.h"
#include "engine/backend/DecodeThreads.h"
#include "engine/storage/Files.h"
#include "engine/storage/PackedPicture.h"
#include "tests/support/Folders.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>

namespace bench {
namespace {

namespace fs = std::filesystem;

/// What a player downloads and keeps, and how its pictures decode against copying the pixels that they decode to: were
/// the pixels stored as they are, loading them would be such a copy.
void wholePack(benchmark::State& state) {
    // The key is the bytes of the words, most significant first: a word 0x41424344 appends "ABCD".
    std::string key;
    for (const std::uint32_t word : loadSettings().textureKeyWords())
        for (const int shift : {24, 16, 8, 0})
            key += static_cast<char>(word >> shift);
    const kx::AES archives(key);
    std::size_t packBytes = 0;
    std::size_t pictureBytes = 0;
    std::vector<std::string> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(test::packFolder())) {
        if (!entry.is_regular_file())
            continue;
        // Counts each regular file, also those that the checks below pass over.
        packBytes += entry.file_size();
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".png") && !name.ends_with(".ccz"))
            continue;
        std::string file = eng::readFile(entry.path()).value_or("");
        // Only a .ccz goes through the cipher; a .png is looked at as it was read.
        if (name.ends_with(".ccz"))
            file = archives.DataDecode(file);
        if (!eng::packed::packedPictureSize(file))
            continue;
        // The size on disk, not that of the deciphered contents, so that it compares with
        // packBytes.
        pictureBytes += entry.file_size();
        pictures.push_back(std::move(file));
    }
    report("Size of the pack", static_cast<double>(packBytes) / 1e6, 50, "MB");
    report("Size of the pack's pictures", static_cast<double>(pictureBytes) / 1e6, 36, "MB");

    // The whole pack's pixels, far larger than the processor's cache, are decoded each picture to a place of its own,
    // as are the copies that they are measured against.
    std::vector<std::size_t> starts{0};
    // Picture i takes the bytes from starts[i] up to starts[i + 1], at four bytes a pixel, so
    // there is one more start than there are pictures. Sizes of 10x10 and 20x5 give 0, 400, 800.
    // The size has a value here, because only files that have one were kept.
    for (const std::string& file : pictures) {
        const auto size = *eng::packed::packedPictureSize(file);
        starts.push_back(starts.back() + static_cast<std::size_t>(size.width) * size.height * 4);
    }
    std::vector<std::byte> pixels(starts.back());
    std::vector<std::byte> into(starts.back());
    const auto decodeInto = [&](std::vector<std::byte>& out) {
        bool whole = true;
        // The call stands before `whole` in the condition, so that a damaged picture does not keep
        // the ones after it from being decoded.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            whole =
                eng::packed::unpackPicture(pictures[i], std::span(out).subspan(starts[i], starts[i + 1] - starts[i])) &&
                whole;
        // Makes the compiler treat the written memory as read, so that it cannot drop the writes.
        benchmark::ClobberMemory();
        return whole;
    };
    // Copying reads from `pixels`, which must therefore be filled before anything is timed. Damage
    // shows up here too, which is why decodeOne can ignore its result.
    if (!decodeInto(pixels) || !decodeInto(into)) {
        state.SkipWithError("a picture of the pack is damaged");
        return;
    }
    const auto copyInto = [&](std::size_t i) {
        std::memcpy(into.data() + starts[i], pixels.data() + starts[i], starts[i + 1] - starts[i]);
    };
    const auto decodeOne = [&](std::size_t i) {
        eng::packed::unpackPicture(pictures[i], std::span(into).subspan(starts[i], starts[i + 1] - starts[i]));
    };
    // On one thread, and as the game decodes a frame's pictures: on the decoding threads beside the one that draws.
    const auto onOneThread = [&](const std::function<void(std::size_t)>& each) {
        // `each` is captured by value: the parameter refers to a temporary std::function that is
        // gone by the time the returned closure runs.
        return [&, each] {
            for (std::size_t i = 0; i < pictures.size(); ++i)
                each(i);
            benchmark::ClobberMemory();
        };
    };
    // Made once, outside the closures, so that its construction is not timed.
    eng::backend::DecodeThreads threads(eng::backend::decodingThreads());
    const auto onThreads = [&](const std::function<void(std::size_t)>& each) {
        return [&, each] {
            std::vector<eng::backend::DecodeThreads::Job> jobs;
            // The jobs refer to the closure's own `each`, which lasts because awaitAll comes
            // before the closure returns; `i` changes with the loop and has to be copied.
            for (std::size_t i = 0; i < pictures.size(); ++i)
                jobs.emplace_back([&each, i] { each(i); });
            threads.start(std::move(jobs));
            threads.awaitAll();
            benchmark::ClobberMemory();
        };
    };
    // The order of the closures fixes the indexes below: 0 and 1 are decoding and copying on one
    // thread, 2 and 3 the same on the decoding threads.
    const std::vector<double> times =
        medians(state, {onOneThread(decodeOne), onOneThread(copyInto), onThreads(decodeOne), onThreads(copyInto)});
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["decoded_MB"] = static_cast<double>(pixels.size()) / 1e6;
    const auto row = [&](const char* how, double decode, double copy) {
        return std::vector<std::string>{how, fmt::format("{:.1f}", decode), fmt::format("{:.1f}", copy),
                                        fmt::format("{:.2f}", decode / copy)};
    };
    reportTable(fmt::format("Decoding the pack's {} pictures, {:.0f} MB of pixels, against copying those pixels",
                            pictures.size(), static_cast<double>(pixels.size()) / 1e6),
                {{"", "decoding ms", "copying ms", "x"},
                 row("on one thread", times[0], times[1]),
                 row("on the decoding threads", times[2], times[3])});
    // Only the ratio on the decoding threads becomes a figure; the one for a single thread is just
    // shown in the table.
    report("Decoding every picture of the pack, against copying its pixels", times[2] / times[3], 2, "x");
}
BENCHMARK(wholePack)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
