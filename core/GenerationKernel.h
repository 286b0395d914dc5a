#pragma once

#include "core/ChangedCells.h"
#include "core/WorldGrid.h"

#include <vector>

// The two passes of a generation over whole grids, built for one instruction set each so that
// the column operations are compiled into the loops.
struct GenerationKernel {
    const char* name;
    // Fills every cell of next with the generation that follows grid by B3/S23 on the torus.
    void (*compute)(const WorldGrid& grid, WorldGrid& next);
    // Appends every cell in which the two grids differ, in scan order.
    void (*findChanges)(const WorldGrid& before, const WorldGrid& after, ChangedCells& cells);
};

// The fastest kernel of this processor, chosen once at run time.
const GenerationKernel& BestGenerationKernel();

// Every kernel this processor can run, the baseline first.
std::vector<GenerationKernel> SupportedGenerationKernels();
