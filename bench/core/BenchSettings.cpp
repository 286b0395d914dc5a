/*
 * Sets the unit, repetitions and extra "min" statistic for a benchmark.
 */
#include "bench/core/BenchSettings.h"

#include <algorithm>
#include <vector>

namespace {
// Needs at least one time, since it dereferences the found element.
double Least(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
}  // namespace

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", Least);
}
