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

    [[nodiscard]] bool met() const { return atLeast ? value >= target : value <= target; }
};

std::map<std::string, Figure> figures;
std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> tables;

void printTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column) {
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
    return values.at(values.size() / 2);
}

} // namespace

void report(const std::string& name, double value, double atMost, const std::string& unit) {
    figures[name] = {value, atMost, unit};
}

void reportAtLeast(const std::string& name, double value, double atLeast, const std::string& unit) {
    figures[name] = {value, atLeast, unit, true};
}

void reportTable(const std::string& title, const std::vector<std::vector<std::string>>& rows) {
    tables.emplace_back(title, rows);
}

double milliseconds(benchmark::State& state, const std::function<void()>& work) {
    std::vector<double> times;
    while (state.KeepRunning())
        times.push_back(timed(work));
    return median(times);
}

double ratio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& yardstick) {
    std::vector<double> works, yardsticks;
    while (state.KeepRunning()) {
        works.push_back(timed(work));
        yardsticks.push_back(timed(yardstick));
    }
    state.counters["work_ms"] = median(works);
    state.counters["yardstick_ms"] = median(yardsticks);
    return median(works) / median(yardsticks);
}

bool printFigures() {
    bool allMet = true;
    for (const auto& [title, rows] : tables)
        printTable(title, rows);
    fmt::print("\n");
    for (const auto& [name, figure] : figures) {
        fmt::print("{0:<56} {1:>10.2f} {3:<3} {5:<8} {2:>6} {3:<3} {4}\n", name, figure.value, figure.target,
                   figure.unit, figure.met() ? "ok" : "MISSED", figure.atLeast ? "at least" : "at most");
        allMet = allMet && figure.met();
    }
    return allMet;
}

} // namespace bench
