#pragma once

#include "ColumnMask.h"
#include "WorldGrid.h"

#include <array>

// A whole grid as 100 column masks, so that the rule and the census can work on 100 cells
// at a time. It gives exactly the results of the cell-by-cell definitions.
class PackedWorld {
public:
    static PackedWorld FromGrid(const WorldGrid& grid);

    // Writes every cell of grid as 0 or 1.
    void WriteTo(WorldGrid& grid) const;

    // The next generation by B3/S23 on the torus.
    PackedWorld NextGeneration() const;

    int Population() const;

    ColumnMask Column(int x) const { return columns_[x]; }

private:
    std::array<ColumnMask, WorldSize> columns_{};
};
