#include "bench/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace bench {
namespace {

struct Figure {
    double value;
    double atMost;
    std::string unit;
};

std::map<std::string, Figure> figures;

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
    fmt::print("\n");
    for (const auto& [name, figure] : figures) {
        const bool met = figure.value <= figure.atMost;
        fmt::print("{0:<56} {1:>10.2f} {3:<3} at most {2:>6} {3:<3} {4}\n", name, figure.value, figure.atMost,
                   figure.unit, met ? "ok" : "MISSED");
        allMet = allMet && met;
    }
    return allMet;
}

} // namespace bench
