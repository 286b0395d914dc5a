/*
 * Holds a packed snapshot of a grid; later changes to the grid need another Pack.
 */
#include "core/PackedWorld.h"

void PackedWorld::Pack(const WorldGrid& grid) { PackGrid(grid, columns_); }

int PackedWorld::Population() const {
    int population = 0;
    for (const ColumnMask column : columns_) {
        population += CountBits(column);
    }
    return population;
}
