#pragma once

#include <benchmark/benchmark.h>

// Microseconds, and five repetitions with their least time besides the mean: the machine is
// shared, and the least time is the one other work disturbed least.
void Configure(benchmark::internal::Benchmark* benchmark);
