/*
 * Builds each soup once, on the first call, and returns the same constant grid from then on. Both
 * builders work in the global World and overwrite it, so a first call also replaces whatever world
 * was there.
 */
#include "bench/core/SoupWorlds.h"

#include "core/LifeRule.h"
#include "core/WorldListener.h"

#include <cstdlib>

const WorldGrid& FreshSoup() {
    static const WorldGrid soup = [] {
        WorldListener* listener = CurrentWorldListener();
        SetWorldListener(nullptr);
        // The fixed seed makes the random reset repeatable between runs.
        std::srand(20240501);
        ResetCells(ResetRandom);
        SetWorldListener(listener);
        return World;
    }();
    return soup;
}

const WorldGrid& EvolvedSoup() {
    static const WorldGrid soup = [] {
        WorldListener* listener = CurrentWorldListener();
        SetWorldListener(nullptr);
        World = FreshSoup();
        for (int generation = 0; generation < 1000; ++generation) {
            ComputeNextGeneration();
            CommitGeneration(0);
        }
        SetWorldListener(listener);
        return World;
    }();
    return soup;
}
