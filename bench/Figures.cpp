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

std::vector<double> medians(benchmark::State& state, const std::vector<std::function<void()>>& works) {
    std::vector<std::vector<double>> times(works.size());
    while (state.KeepRunning()) {
        for (std::size_t i = 0; i < works.size(); ++i)
            times[i].push_back(timed(works[i]));
    }
    std::vector<double> result;
    for (std::vector<double>& each : times)
        result.push_back(median(std::move(each)));
    return result;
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
    fmt::print("\n");
    for (const auto& [name, figure] : figures) {
        const bool met = figure.value <= figure.atMost;
        fmt::print("{0:<56} {1:>10.2f} {3:<3} at most {2:>6.4g} {3:<3} {4}\n", name, figure.value, figure.atMost,
                   figure.unit, met ? "ok" : "MISSED");
        allMet = allMet && met;
    }
    return allMet;
}

} // namespace bench
