/*
 * Reduces the grid to two lists of occupied columns and rows, then solves each axis on its own as
 * a ring. An axis with nothing occupied keeps the default span of start 0 and length 0.
 */
#include "core/LiveCellBox.h"

#include <array>

namespace {
struct Span {
    int start = 0;
    int length = 0;
};

Span SmallestSpan(const std::array<bool, WorldSize>& occupied) {
    Span best;
    int longestGap = -1;
    for (int start = 0; start < WorldSize; ++start) {
        if (!occupied[start]) continue;
        int gap = 0;
        while (gap < WorldSize && !occupied[(start - 1 - gap + WorldSize) % WorldSize]) ++gap;
        // Strictly greater, so the smallest start wins a tie. With only index 5 occupied the gap
        // is 99, giving start 5 and length 1.
        if (gap > longestGap) {
            longestGap = gap;
            best = {start, WorldSize - gap};
        }
    }
    return best;
}
}  // namespace

WorldBox LiveCellBox(const WorldGrid& grid) {
    std::array<bool, WorldSize> columns{};
    std::array<bool, WorldSize> rows{};
    for (int x = 0; x < WorldSize; ++x) {
        for (int y = 0; y < WorldSize; ++y) {
            if (grid[x][y] != 0) {
                columns[x] = true;
                rows[y] = true;
            }
        }
    }
    const Span across = SmallestSpan(columns);
    const Span down = SmallestSpan(rows);
    return {across.start, down.start, across.length, down.length};
}
