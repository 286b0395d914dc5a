/*
 * Times the creature census on a fresh and an evolved soup, with CountCreaturesPlain on the
 * evolved one to compare against. CensusOf copies the soup into the global World once, before the
 * timed loop, so the copy stays out of the figures.
 */
#include "bench/core/BenchSettings.h"
#include "bench/core/SoupWorlds.h"
#include "core/CreatureCensus.h"
#include "tests/reference/PlainCensus.h"

#include <benchmark/benchmark.h>

namespace {
void CensusOf(benchmark::State& state, const WorldGrid& world, CreatureTotals (*census)()) {
    World = world;
    for (auto _ : state) {
        // Using the result keeps the compiler from dropping the call.
        benchmark::DoNotOptimize(census());
    }
}

CreatureTotals FastCensus() { return CountCreatures(); }

void CensusOfFreshSoup(benchmark::State& state) { CensusOf(state, FreshSoup(), FastCensus); }

void CensusOfEvolvedSoup(benchmark::State& state) { CensusOf(state, EvolvedSoup(), FastCensus); }

// The scan of every origin with MatchTemplate, for scale.
void PlainCensusOfEvolvedSoup(benchmark::State& state) { CensusOf(state, EvolvedSoup(), CountCreaturesPlain); }
}  // namespace

BENCHMARK(CensusOfFreshSoup)->Apply(Configure);
BENCHMARK(CensusOfEvolvedSoup)->Apply(Configure);
BENCHMARK(PlainCensusOfEvolvedSoup)->Apply(Configure);
