#pragma once

#include "GridPacking.h"
#include "WorldGrid.h"

// Fills every cell of next with the generation that follows grid by B3/S23 on the torus, and
// leaves both generations packed in now and after. It gives exactly the cell-by-cell result.
void ComputePackedGeneration(const WorldGrid& grid, WorldGrid& next, PackedColumns& now, PackedColumns& after);
