#include "core/LifeRule.h"

#include "core/ChangedCells.h"
#include "core/GenerationKernel.h"
#include "core/PackedWorld.h"
#include "core/Random.h"
#include "core/WorldListener.h"

#include <cstdint>

int WrapIndex(int a) { return (a + WorldSize) % WorldSize; }

int CountNeighbours(int x, int y) {
    int count = 0;
    for (int nx = x - 1; nx <= x + 1; ++nx) {
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            if ((nx != x || ny != y) && World[WrapIndex(nx)][WrapIndex(ny)] == 1) {
                ++count;
            }
        }
    }
    return count;
}

void ComputeNextGeneration() {
    // Bit-parallel over whole columns; the tests hold it to CountNeighbours and B3/S23.
    BestGenerationKernel().compute(World, NextWorld);
}

void CommitGeneration(std::uint32_t birthColour) {
    // Both grids are compared afresh, since either may have been written since the compute.
    // The changed cells are listed first, so that the loop that commits them runs once for all
    // of them rather than once for each column.
    ChangedCells changed;
    BestGenerationKernel().findChanges(World, NextWorld, changed);
    WorldListener* listener = CurrentWorldListener();
    for (int i = 0; i < changed.Count(); ++i) {
        const int x = changed.X(i);
        const int y = changed.Y(i);
        const std::int32_t value = NextWorld[x][y];
        World[x][y] = value;
        if (listener != nullptr) {
            listener->CellCommitted(x, y, value, birthColour);
        }
    }
}

int CountPopulation() {
    PackedWorld packed;
    packed.Pack(World);
    return packed.Population();
}

void ToggleCell(int x, int y) { World[x][y] = World[x][y] == 0 ? 1 : 0; }

int ResetCellValue(ResetMode mode, int x, int y, const WorldGrid& pattern) {
    switch (mode) {
        case ResetDead: return 0;
        case ResetAlive: return 1;
        case ResetRandom: return RandomBelow(2);
        case ResetRepeat: return SavedWorld[x][y];
        case ResetPattern: return pattern[x][y];
    }
    return 0;
}

void ResetCells(ResetMode mode, const WorldGrid& pattern) {
    WorldListener* listener = CurrentWorldListener();
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            World[x][y] = ResetCellValue(mode, x, y, pattern);
            if (listener != nullptr) {
                listener->CellReset(x, y, World[x][y]);
            }
            SavedWorld[x][y] = World[x][y];
        }
    }
}
