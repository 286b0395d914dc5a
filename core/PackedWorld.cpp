#include "PackedWorld.h"

PackedWorld PackedWorld::FromGrid(const WorldGrid& grid)
{
    PackedWorld packed;
    for (int x = 0; x < WorldSize; ++x) {
        packed.columns_[x] = PackColumn(grid[x]);
    }
    return packed;
}

void PackedWorld::WriteTo(WorldGrid& grid) const
{
    for (int x = 0; x < WorldSize; ++x) {
        UnpackColumn(columns_[x], grid[x]);
    }
}

int PackedWorld::Population() const
{
    int population = 0;
    for (const ColumnMask column : columns_) {
        population += CountBits(column);
    }
    return population;
}

PackedWorld PackedWorld::NextGeneration() const
{
    // Each column's sum of a cell and its upper and lower neighbours, 0..3, as two bit planes.
    std::array<ColumnMask, WorldSize> ones;
    std::array<ColumnMask, WorldSize> twos;
    for (int x = 0; x < WorldSize; ++x) {
        const ColumnMask centre = columns_[x];
        const ColumnMask above = RotateRows(centre, WorldSize - 1);
        const ColumnMask below = RotateRows(centre, 1);
        ones[x] = above ^ centre ^ below;
        twos[x] = (above & centre) | (below & (above ^ centre));
    }

    // The 3 x 3 sum s includes the cell itself: a cell lives next when s is 3, or when s is 4
    // and it is alive now. Writing s = low + 2 * high with high in 0..4 keeps the planes few.
    PackedWorld next;
    for (int x = 0; x < WorldSize; ++x) {
        const int left = x == 0 ? WorldSize - 1 : x - 1;
        const int right = x == WorldSize - 1 ? 0 : x + 1;
        const ColumnMask a0 = ones[left], b0 = ones[x], c0 = ones[right];
        const ColumnMask a1 = twos[left], b1 = twos[x], c1 = twos[right];

        const ColumnMask low = a0 ^ b0 ^ c0;
        const ColumnMask lowCarry = (a0 & b0) | (c0 & (a0 ^ b0));
        const ColumnMask twosSum = a1 ^ b1 ^ c1;
        const ColumnMask twosCarry = (a1 & b1) | (c1 & (a1 ^ b1));
        // high = highBit0 + 2 * highBit1, except that a high of 4 leaves both bits clear; neither
        // test below can then pass, which is right since s is at least 8.
        const ColumnMask highBit0 = twosSum ^ lowCarry;
        const ColumnMask highBit1 = twosCarry ^ (twosSum & lowCarry);

        const ColumnMask sumIsThree = low & highBit0 & ~highBit1;
        const ColumnMask sumIsFour = ~low & ~highBit0 & highBit1;
        next.columns_[x] = sumIsThree | (sumIsFour & columns_[x]);
    }
    return next;
}
