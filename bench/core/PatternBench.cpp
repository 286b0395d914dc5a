#include "bench/core/BenchSettings.h"
#include "bench/core/SoupWorlds.h"
#include "core/PatternPlacement.h"
#include "core/PatternReader.h"
#include "core/PatternWriter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {
// A random soup fills every row and column, so these are full 100 x 100 patterns, the largest
// the world holds, and runs as short as they come.
void WriteSoup(benchmark::State& state, PatternFormat format) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(WritePattern(FreshSoup(), format, "Life", 1000));
    }
}

// Reading includes placing the pattern in a world, as loading it does.
void ReadSoup(benchmark::State& state, PatternFormat format) {
    const std::string text = WritePattern(FreshSoup(), format, "Life", 1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PatternWorld(ReadPattern(text)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteSoupRle(benchmark::State& state) { WriteSoup(state, PatternFormat::Rle); }
void WriteSoupPlainText(benchmark::State& state) { WriteSoup(state, PatternFormat::PlainText); }
void ReadSoupRle(benchmark::State& state) { ReadSoup(state, PatternFormat::Rle); }
void ReadSoupPlainText(benchmark::State& state) { ReadSoup(state, PatternFormat::PlainText); }
}  // namespace

BENCHMARK(WriteSoupRle)->Apply(Configure);
BENCHMARK(WriteSoupPlainText)->Apply(Configure);
BENCHMARK(ReadSoupRle)->Apply(Configure);
BENCHMARK(ReadSoupPlainText)->Apply(Configure);
