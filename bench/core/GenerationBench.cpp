#include "bench/core/BenchSettings.h"
#include "bench/core/SoupWorlds.h"
#include "core/GenerationKernel.h"
#include "core/LifeRule.h"
#include "core/WorldListener.h"

#include <benchmark/benchmark.h>

namespace {
class NullListener : public WorldListener {
public:
    void CellReset(int, int, int) override {}
    void CellCommitted(int, int, int, std::uint32_t) override {}
};

// A world drifts away from its start as it runs, so each timed iteration puts the start back and
// runs a span of generations from it. The counter per_generation is the CPU time of one
// generation: a copy of the grid per span is all it adds.
void RunGenerationsFrom(benchmark::State& state, const WorldGrid& start) {
    const auto span = static_cast<int>(state.range(0));
    NullListener listener;
    SetWorldListener(&listener);
    for (auto _ : state) {
        World = start;
        for (int generation = 0; generation < span; ++generation) {
            ComputeNextGeneration();
            CommitGeneration(0);
        }
        benchmark::ClobberMemory();
    }
    state.counters["per_generation"] =
        benchmark::Counter(span, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(BestGenerationKernel().name);
    SetWorldListener(nullptr);
}

void GenerationOnFreshSoup(benchmark::State& state) { RunGenerationsFrom(state, FreshSoup()); }

void GenerationOnEvolvedSoup(benchmark::State& state) { RunGenerationsFrom(state, EvolvedSoup()); }

// The cell-by-cell rule with a wrapped neighbour count per cell, for scale.
void PlainRuleOnFreshSoup(benchmark::State& state) {
    World = FreshSoup();
    for (auto _ : state) {
        for (int x = 0; x < WorldSize; ++x) {
            for (int y = 0; y < WorldSize; ++y) {
                const int n = CountNeighbours(x, y);
                NextWorld[x][y] = (n == 3 || (World[x][y] == 1 && n == 2)) ? 1 : 0;
            }
        }
        benchmark::ClobberMemory();
    }
}

void PopulationOfFreshSoup(benchmark::State& state) {
    World = FreshSoup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountPopulation());
    }
}

}  // namespace

// The argument is the number of generations run before the world is put back.
BENCHMARK(GenerationOnFreshSoup)->Arg(1)->Arg(50)->Arg(1000)->Apply(Configure);
BENCHMARK(GenerationOnEvolvedSoup)->Arg(50)->Apply(Configure);
BENCHMARK(PlainRuleOnFreshSoup)->Apply(Configure);
BENCHMARK(PopulationOfFreshSoup)->Apply(Configure);
