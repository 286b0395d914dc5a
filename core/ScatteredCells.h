#pragma once

#include "core/Pattern.h"

#include <vector>

// Live cells gathered at any whole-number places, in any order and perhaps more than once, as
// formats that give each cell or block its own place have them. Throws PatternError as soon as
// they span more than the world, so the cells kept stay few whatever the text holds.
class ScatteredCells {
public:
    void Add(long long x, long long y, int line);

    // The cells in a box whose corner is (0, 0), in reading order, each once; no corner of the
    // world is named, so the pattern is placed in the middle.
    Pattern ToPattern() const;

private:
    struct Cell {
        long long x;
        long long y;
    };
    std::vector<Cell> cells_;
    long long left_ = 0;
    long long right_ = 0;
    long long top_ = 0;
    long long bottom_ = 0;
};
