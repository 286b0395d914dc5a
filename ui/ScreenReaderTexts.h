#pragma once

#include <cstdint>
#include <string>

#include "core/CreatureCensus.h"
#include "platform/FocusGrid.h"

// Everything the window tells screen readers beyond its controls' names, in one place.

// The world view as a grid: its size, and how the keys use it, said once on entering it.
FocusGrid WorldFocusGrid();
// After Step, a reset or the end of a run: "Iterations 12, population 4924".
std::string CountersText(std::int32_t iterations, std::int32_t population);
// After a count: each creature found with its number ("Counted: block 3, cross 1"), or that
// none was.
std::string CensusText(const CreatureTotals& totals);
