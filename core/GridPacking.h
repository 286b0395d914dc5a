#pragma once

#include "core/ColumnMask.h"
#include "core/WorldGrid.h"

#include <array>
#include <vector>

using PackedColumns = std::array<ColumnMask, WorldSize>;

// Packing and unpacking of single columns by one instruction set.
struct ColumnCodec {
    const char* name;
    ColumnMask (*pack)(const GridColumn& column);
    void (*unpack)(ColumnMask m, GridColumn& column);
};

// The fastest codec of this processor, chosen once at run time since the build itself targets
// plain x86-64.
const ColumnCodec& BestColumnCodec();

// Every codec this processor can run, the baseline first.
std::vector<ColumnCodec> SupportedColumnCodecs();

void PackGrid(const WorldGrid& grid, PackedColumns& columns);
