/*
 * Times pieces of work and collects the results until they are printed. medians() does the
 * measuring, and milliseconds() and ratio() are built on it; the report functions store figures
 * and tables in two globals. printFigures() reads both, prints the tables and then the figures,
 * and returns whether all targets were met, so it has to run after the benchmarks.
 */
#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace bench {
namespace {

struct Figure {
    double value;
    double target;
    std::string unit;
    bool atLeast = false;

    // A value equal to its target meets it. One that is not a number fails either way, since both
    // comparisons are then false.
    [[nodiscard]] bool met() const { return atLeast ? value >= target : value <= target; }
};

// Sorted by name, which is also the order of printing; the tables keep the order in which they
// were reported.
std::map<std::string, Figure> figures;
std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> tables;

void printTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Rows may differ in length: the list of widths only grows, and a new column starts at
            // 0.
            widths.resize(std::max(widths.size(), row.size()));
            widths[column] = std::max(widths[column], row[column].size());
        }
    fmt::print("\n{}\n", title);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column == 0)
                fmt::print("  {:<{}}", row[column], widths[column]);
            else
                fmt::print("  {:>{}}", row[column], widths[column]);
        }
        fmt::print("\n");
    }
}

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // With an even count this is the upper of the two middle values, index 25 of 50. An empty list
    // makes at() throw.
    return values.at(values.size() / 2);
}

} // namespace

void report(const std::string& name, double value, double atMost, const std::string& unit) {
    figures[name] = {value, atMost, unit};
}

std::vector<double> medians(benchmark::State& state, const std::vector<std::function<void()>>& works,
                            const std::function<void()>& settle) {
    std::vector<std::vector<double>> times(works.size());
    while (state.KeepRunning()) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            // settle runs outside timed(), so it is missing from the medians, though not from the
            // time that the benchmark library itself takes.
            if (settle)
                settle();
            times[i].push_back(timed(works[i]));
        }
    }
    std::vector<double> result;
    for (std::vector<double>& each : times)
        result.push_back(median(std::move(each)));
    return result;
}

void reportAtLeast(const std::string& name, double value, double atLeast, const std::string& unit) {
    figures[name] = {value, atLeast, unit, true};
}

void reportTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
    tables.emplace_back(title, rows);
}

double milliseconds(benchmark::State& state, const std::function<void()>& work) {
    return medians(state, {work}).at(0);
}

double ratio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& yardstick) {
    const std::vector<double> times = medians(state, {work, yardstick});
    state.counters["work_ms"] = times.at(0);
    state.counters["yardstick_ms"] = times.at(1);
    return times.at(0) / times.at(1);
}

bool printFigures() {
    bool allMet = true;
    for (const auto& [title, rows] : tables)
        printTable(title, rows);
    fmt::print("\n");
    for (const auto& [name, figure] : figures) {
        fmt::print("{0:<56} {1:>10.2f} {3:<3} {5:<8} {2:>6.4g} {3:<3} {4}\n", name, figure.value, figure.target,
                   figure.unit, figure.met() ? "ok" : "MISSED", figure.atLeast ? "at least" : "at most");
        // The unrounded value counts: 1.504 against at most 1.5 prints as 1.50 and is still
        // missed.
        allMet = allMet && figure.met();
    }
    return allMet;
}

} // namespace bench
