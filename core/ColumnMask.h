#pragma once

#include "core/WorldGrid.h"

#include <array>
#include <bit>
#include <cstdint>

// The 100 cells of one column as bits 0..99 of a 128-bit word, bit y for row y. Bits 100..127
// are always 0, so whole columns can be combined with plain bitwise operations.
using ColumnMask = unsigned __int128;

using GridColumn = std::array<std::int32_t, WorldSize>;

constexpr ColumnMask ColumnBits = (ColumnMask{1} << WorldSize) - 1;

// Bit y of the result is bit (y + k) mod 100 of m, so rows move up by k on the torus; k in 0..99.
constexpr ColumnMask RotateRows(ColumnMask m, int k) {
    if (k == 0) {
        return m;
    }
    return ((m >> k) | (m << (WorldSize - k))) & ColumnBits;
}

constexpr int CountBits(ColumnMask m) {
    return std::popcount(static_cast<std::uint64_t>(m)) + std::popcount(static_cast<std::uint64_t>(m >> 64));
}

// Bit y set when column[y] is 1; every cell must hold 0 or 1.
ColumnMask PackColumn(const GridColumn& column);

// Writes all 100 cells of the column as 0 or 1 from the bits of m.
void UnpackColumn(ColumnMask m, GridColumn& column);

// Bit y set where the two columns hold different values.
ColumnMask DifferingCells(const GridColumn& a, const GridColumn& b);
