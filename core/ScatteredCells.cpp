/*
 * Add widens a bounding box cell by cell, and ToPattern subtracts its corner, so negative or
 * distant places become small offsets.
 */
#include "core/ScatteredCells.h"

#include "core/PatternError.h"
#include "core/WorldGrid.h"

#include <algorithm>

void ScatteredCells::Add(long long x, long long y, int line) {
    // Without this the initial zeros would count as a cell, and a lone cell at x = 500 would be
    // refused.
    const bool first = cells_.empty();
    const long long left = first ? x : std::min(left_, x);
    const long long right = first ? x : std::max(right_, x);
    const long long top = first ? y : std::min(top_, y);
    const long long bottom = first ? y : std::max(bottom_, y);
    // Columns 0 and 99 differ by 99 and pass; 0 and 100 need 101 columns.
    if (right - left >= WorldSize) {
        throw PatternError(line, "the pattern is more than 100 cells wide; the world is 100 x 100");
    }
    if (bottom - top >= WorldSize) {
        throw PatternError(line, "the pattern is more than 100 rows tall; the world is 100 x 100");
    }
    // Stored only after both checks, so a refused cell leaves the box unchanged.
    left_ = left;
    right_ = right;
    top_ = top;
    bottom_ = bottom;
    cells_.push_back({x, y});
}

Pattern ScatteredCells::ToPattern() const {
    Pattern pattern;
    if (cells_.empty()) return pattern;
    pattern.width = static_cast<int>(right_ - left_ + 1);
    pattern.height = static_cast<int>(bottom_ - top_ + 1);
    for (const Cell& cell : cells_) {
        pattern.cells.push_back({static_cast<int>(cell.x - left_), static_cast<int>(cell.y - top_)});
    }
    std::sort(pattern.cells.begin(), pattern.cells.end(),
              [](const PatternCell& a, const PatternCell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // unique drops only neighbouring equals, which the sort has brought together.
    pattern.cells.erase(std::unique(pattern.cells.begin(), pattern.cells.end()), pattern.cells.end());
    return pattern;
}
