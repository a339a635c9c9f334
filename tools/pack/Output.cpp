/*
 * Brings the output folder in line with the plan while redoing only what changed. The ledger of
 * the last run shows which products are stale; their missing ingredients are made into the cache,
 * strays are deleted, and the stale products are assembled from the cache. Ingredients must all be
 * finished before the products start, since products read them back from disk. The new ledger and
 * the list of digests are written only when no product failed.
 */
#include "tools/pack/Output.h"

#include "base/FileIo.h"
#include "base/UpdateManifest.h"
#include "tools/pack/Sources.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace pack {
namespace {

namespace fs = std::filesystem;

constexpr auto kFilesFolder = "Default";
constexpr auto kLedger = ".ledger";

/// What the last run left in one file, and from what.
struct Entry {
    // The digest of the recipe and the ingredient keys, whereas `digest` below is that of the
    // bytes written.
    std::string inputs;
    std::string digest;
    std::uintmax_t size = 0;
};
using Ledger = std::map<std::string, Entry>;

/// Writes by rename, so that neither a running game nor another builder ever sees half a file.
void writeFile(const fs::path& file, std::string_view bytes) {
    // Together with the process id, this gives each draft a name of its own across threads and
    // processes. The draft lies beside its target, so the rename stays within one folder.
    static std::atomic<int> serial = 0;
    fs::create_directories(file.parent_path());
    const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(), serial++);
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the check has to come after it to notice a full disk.
    stream.close();
    require(stream.good(), "cannot write {}", file.string());
    fs::rename(draft, file);
}

void writeIfChanged(const fs::path& file, const std::string& bytes) {
    // A missing file reads as no value, which differs from any text, so it is written even when
    // the bytes are empty.
    if (readWholeFile(file) != bytes)
        writeFile(file, bytes);
}

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(readWholeFile(file).value_or(""));
    Entry entry;
    // The name stands last and is read to the end of the line, so it may contain spaces. A missing
    // ledger gives an empty one, which makes every product stale.
    for (std::string name; lines >> entry.inputs >> entry.digest >> entry.size && std::getline(lines >> std::ws, name);)
        ledger[name] = entry;
    return ledger;
}

std::string ledgerText(const Ledger& ledger) {
    std::string text;
    for (const auto& [name, entry] : ledger)
        text += fmt::format("{} {} {} {}\n", entry.inputs, entry.digest, entry.size, name);
    return text;
}

std::string digestList(const Ledger& ledger) {
    PropertyList digests;
    for (const auto& [name, entry] : ledger)
        digests[fmt::format("{}/{}", kFilesFolder, name)] = entry.digest;
    return writePropertyList(digests);
}

std::string inputsOf(const Product& product) {
    std::string inputs = product.recipe;
    for (const Ingredient& ingredient : product.ingredients)
        inputs += ingredient.key;
    return digestOf(inputs);
}

/// Runs the jobs on every core and returns the reasons of those that threw.
std::vector<std::string> runAll(const std::vector<std::function<void()>>& jobs) {
    // One slot per job lets the workers store errors without a lock and keeps them in the order of
    // the jobs.
    std::vector<std::string> errors(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one worker only.
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (const std::exception& error) {
                // An exception that left a thread would end the whole program, so it is kept as
                // text here.
                errors[job] = error.what();
            }
        }
    };
    // No more threads than jobs, and none when there are no jobs. The core count may be reported
    // as 0, hence the minimum of 1.
    std::vector<std::thread> workers(
        std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    std::erase(errors, "");
    return errors;
}

class Writer {
public:
    Writer(const Plan& plan, const Paths& paths) : plan_(plan), paths_(paths), files_(paths.output / kFilesFolder) {}

    Report run() {
        findStale();
        Report report;
        const auto ingredients = ingredientJobs();
        report.made = static_cast<int>(ingredients.size());
        report.errors = runAll(ingredients);
        // Nothing in the output has been touched yet, so the old files and their ledger still
        // agree. Ingredients that succeeded stay in the cache for the next run.
        if (!report.errors.empty())
            return report;

        // A run that is cut short must not leave a ledger that vouches for files it has since replaced.
        if (!stale_.empty())
            fs::remove(paths_.output / kLedger);
        report.removed = removeStrays();
        report.written = static_cast<int>(stale_.size());
        // If one of these fails, no ledger is left, so the next run writes every product again,
        // though from cached ingredients.
        report.errors = runAll(productJobs());
        if (report.errors.empty()) {
            writeIfChanged(paths_.output / kLocalDigestsName, digestList(ledger_));
            writeIfChanged(paths_.output / kLedger, ledgerText(ledger_));
        }
        return report;
    }

private:
    void findStale() {
        Ledger last = readLedger(paths_.output / kLedger);
        for (const auto& [name, product] : plan_.products()) {
            // Only planned products enter the new ledger. An unchanged one keeps its digest and
            // size from the last run; a new one starts with empty inputs, which match no digest.
            Entry& entry = ledger_[name] = last[name];
            const std::string inputs = inputsOf(product);
            std::error_code missing;
            // For a missing file, file_size returns the largest possible value and sets the error
            // code, so the sizes differ and the product is stale.
            if (entry.inputs != inputs || fs::file_size(files_ / name, missing) != entry.size)
                stale_.push_back(name);
            entry.inputs = inputs;
        }
    }

    [[nodiscard]] std::vector<std::function<void()>> ingredientJobs() const {
        std::vector<std::function<void()>> jobs;
        std::set<std::string> seen;
        for (const std::string& name : stale_)
            for (const Ingredient& ingredient : plan_.products().at(name).ingredients)
                if (seen.insert(ingredient.key).second && !fs::exists(cached(ingredient)))
                    jobs.emplace_back([this, &ingredient] {
                        writeFile(cached(ingredient), within(ingredient.source, ingredient.make));
                    });
        return jobs;
    }

    std::vector<std::function<void()>> productJobs() {
        std::vector<std::function<void()>> jobs;
        // Each job fills in its own ledger entry, and none is inserted at this stage, so the
        // threads need no lock. The names refer into stale_, which must not change until the jobs
        // are done.
        for (const std::string& name : stale_)
            jobs.emplace_back([this, &name] { write(name, plan_.products().at(name), ledger_.at(name)); });
        return jobs;
    }

    void write(const std::string& name, const Product& product, Entry& entry) const {
        std::vector<std::string> parts;
        for (const Ingredient& ingredient : product.ingredients)
            parts.push_back(readFile(cached(ingredient)));
        // A product without an assemble step is simply a copy of its first ingredient.
        const std::string bytes =
            product.assemble ? within(product.source, [&] { return product.assemble(parts); }) : parts.front();
        writeFile(files_ / name, bytes);
        entry.digest = digestOf(bytes);
        entry.size = bytes.size();
    }

    [[nodiscard]] int removeStrays() const {
        fs::create_directories(files_);
        // Strays are collected first, because deleting files while the iterator walks the same
        // folders could upset the walk. Drafts left by a run that was cut short are not in the
        // plan and are removed as well.
        std::vector<fs::path> strays;
        for (const auto& entry : fs::recursive_directory_iterator(files_))
            if (!entry.is_directory() && !plan_.has(entry.path().lexically_relative(files_).generic_string()))
                strays.push_back(entry.path());
        for (fs::path path : strays) {
            fs::remove(path);
            // Climbs from the deleted file and removes the folders that this has emptied, stopping
            // at the files folder itself.
            while ((path = path.parent_path()) != files_ && fs::is_empty(path))
                fs::remove(path);
        }
        return static_cast<int>(strays.size());
    }

    [[nodiscard]] fs::path cached(const Ingredient& ingredient) const { return paths_.cache / ingredient.key; }

    const Plan& plan_;
    const Paths& paths_;
    fs::path files_;
    Ledger ledger_;
    std::vector<std::string> stale_;
};

} // namespace

Report writePack(const Plan& plan, const Paths& paths) {
    return Writer(plan, paths).run();
}

} // namespace pack
