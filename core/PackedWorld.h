#pragma once

#include "core/ColumnMask.h"
#include "core/GridPacking.h"
#include "core/WorldGrid.h"

// A whole grid as 100 column masks, so that counts and the census can work on 100 cells at a time.
class PackedWorld {
public:
    void Pack(const WorldGrid& grid);

    int Population() const;

    ColumnMask Column(int x) const { return columns_[x]; }

private:
    PackedColumns columns_{};
};
