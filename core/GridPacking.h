#pragma once

#include "ColumnMask.h"
#include "WorldGrid.h"

#include <array>

using PackedColumns = std::array<ColumnMask, WorldSize>;

// Packing and unpacking of single columns by the fastest means of this processor: AVX2 where it
// has it, chosen once at run time since the build itself targets plain x86-64.
struct ColumnCodec {
    ColumnMask (*pack)(const GridColumn& column);
    void (*unpack)(ColumnMask m, GridColumn& column);
};

const ColumnCodec& BestColumnCodec();

void PackGrid(const WorldGrid& grid, PackedColumns& columns);
