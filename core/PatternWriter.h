#pragma once

#include "core/Pattern.h"
#include "core/WorldGrid.h"

#include <string>
#include <string_view>

// Plain text for a file name ending in ".cells" (in any case), RLE for any other.
PatternFormat PatternFormatForFileName(std::string_view fileName);

// The live cells of the grid as pattern text, boxed by LiveCellBox. The text names the program
// and the iteration count in comments. RLE also gives the box's corner, so reading it back and
// placing it restores the grid exactly; its lines are at most 70 characters. An all-dead grid
// gives an empty pattern.
std::string WritePattern(const WorldGrid& grid, PatternFormat format, std::string_view programName, int iterations);
