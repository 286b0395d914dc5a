#include "LifeRule.h"

#include "ColumnMask.h"
#include "PackedWorld.h"
#include "Random.h"
#include "WorldListener.h"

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
    PackedWorld::FromGrid(World).NextGeneration().WriteTo(NextWorld);
}

void CommitGeneration()
{
    WorldListener* listener = CurrentWorldListener();
    for (int x = 0; x < WorldSize; ++x) {
        ForEachRow(DifferingCells(World[x], NextWorld[x]), [&](int y) {
            World[x][y] = NextWorld[x][y];
            if (listener != nullptr) {
                listener->CellCommitted(x, y, World[x][y]);
            }
        });
    }
}

int CountPopulation()
{
    return PackedWorld::FromGrid(World).Population();
}

void ToggleCell(int x, int y)
{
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
