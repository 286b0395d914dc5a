#pragma once

#include "core/WorldGrid.h"

// A box of cells on the torus: it starts at (x, y) in 0..99 and may run past the right or bottom
// edge, continuing at the other side.
struct WorldBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WorldBox&) const = default;
};

// The smallest box that holds every live cell: on each axis it starts right after the longest
// run of empty columns (rows), taken around the edge, so cells that straddle an edge are boxed
// across it. Among runs of equal length the one giving the smallest start wins. Empty for an
// all-dead world.
WorldBox LiveCellBox(const WorldGrid& grid);
