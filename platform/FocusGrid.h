#pragma once

#include <string>

#include "platform/Graphics.h"

// A focus stop that screen readers are to present as a grid of items (the world's cells): its
// size, and what they say once on entering it of how it is used.
struct FocusGrid {
    int Columns = 0;
    int Rows = 0;
    std::string Hint;
};

// The grid's item that has the focus: its place, what screen readers say of it ("Column 12, row
// 40, alive") and where it lies in the grid, from 0.
struct FocusItem {
    TRect Bounds;
    std::string Text;
    int Column = 0;
    int Row = 0;
};
