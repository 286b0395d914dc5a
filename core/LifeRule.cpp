#include "LifeRule.h"

#include "ColumnMask.h"
#include "PackedGeneration.h"
#include "PackedWorld.h"
#include "Random.h"
#include "WorldListener.h"

#include <bit>
#include <cstdint>

namespace {
// Both generations of the last ComputeNextGeneration, packed. The commit that follows it finds
// the changed cells from these instead of comparing 20,000 ints; anything else that goes
// through this file and writes World makes the commit compare the grids again.
struct PendingGeneration {
    PackedColumns now;
    PackedColumns after;
    bool ready = false;
};

PendingGeneration pending;

// Commits the changed cells of 64 rows of column x from row first on.
void CommitRows(int x, int first, std::uint64_t changed, std::uint64_t next, WorldListener* listener)
{
    while (changed != 0) {
        const int bit = std::countr_zero(changed);
        const auto value = static_cast<std::int32_t>((next >> bit) & 1);
        World[x][first + bit] = value;
        if (listener != nullptr) {
            listener->CellCommitted(x, first + bit, value);
        }
        changed &= changed - 1;
    }
}

void CommitColumn(int x, ColumnMask changed, ColumnMask next, WorldListener* listener)
{
    CommitRows(x, 0, static_cast<std::uint64_t>(changed), static_cast<std::uint64_t>(next), listener);
    CommitRows(x, 64, static_cast<std::uint64_t>(changed >> 64), static_cast<std::uint64_t>(next >> 64), listener);
}
}

int WrapIndex(int a)
{
    return (a + WorldSize) % WorldSize;
}

int CountNeighbours(int x, int y)
{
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

void ComputeNextGeneration()
{
    // Bit-parallel over whole columns; the tests hold it to CountNeighbours and B3/S23.
    ComputePackedGeneration(World, NextWorld, pending.now, pending.after);
    pending.ready = true;
}

void CommitGeneration()
{
    WorldListener* listener = CurrentWorldListener();
    for (int x = 0; x < WorldSize; ++x) {
        if (pending.ready) {
            CommitColumn(x, pending.now[x] ^ pending.after[x], pending.after[x], listener);
        } else {
            CommitColumn(x, DifferingCells(World[x], NextWorld[x]), PackColumn(NextWorld[x]), listener);
        }
    }
    pending.ready = false;
}

int CountPopulation()
{
    PackedWorld packed;
    packed.Pack(World);
    return packed.Population();
}

void ToggleCell(int x, int y)
{
    pending.ready = false;
    World[x][y] = World[x][y] == 0 ? 1 : 0;
}

int ResetCellValue(ResetMode mode, int x, int y)
{
    switch (mode) {
    case ResetDead:
        return 0;
    case ResetAlive:
        return 1;
    case ResetRandom:
        return RandomBelow(2);
    case ResetRepeat:
        return SavedWorld[x][y];
    }
    return 0;
}

void ResetCells(ResetMode mode)
{
    pending.ready = false;
    WorldListener* listener = CurrentWorldListener();
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            World[x][y] = ResetCellValue(mode, x, y);
            if (listener != nullptr) {
                listener->CellReset(x, y, World[x][y]);
            }
            SavedWorld[x][y] = World[x][y];
        }
    }
}
