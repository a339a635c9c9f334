#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// A benchmark measures with these and names its target; the figures are printed side by side at the end, and a missed
/// one fails the run.
namespace bench {

/// A later figure of the same name replaces the earlier one.
void report(const std::string& name, double value, double atMost, const std::string& unit);
/// The same for a figure that must reach its target.
void reportAtLeast(const std::string& name, double value, double atLeast, const std::string& unit);
/// A table that the figures stand under; its first row is the heading.
void reportTable(const std::string& title, const std::vector<std::vector<std::string>>& rows);

/// Runs `work` once for each of the benchmark's iterations, and gives the median of its times.
double milliseconds(benchmark::State& state, const std::function<void()>& work);

/// Runs each of `works` once in turn for each of the benchmark's iterations, so that the machine's load weighs on all
/// of them, and gives the median of each one's times. Before each of them `settle`, if any, runs untimed.
std::vector<double> medians(benchmark::State& state, const std::vector<std::function<void()>>& works,
                            const std::function<void()>& settle = {});

/// How many times as long `work` takes as `yardstick`. They run in turns, so that the machine's load weighs on both.
double ratio(benchmark::State& state, const std::function<void()>& work, const std::function<void()>& yardstick);

/// Whether every figure met its target.
bool printFigures();

} // namespace bench
