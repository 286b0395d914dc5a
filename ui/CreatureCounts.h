#pragma once

#include "core/CreatureCensus.h"

// Writes the census totals into the 18 count boxes.
void ShowCreatureCounts(const CreatureTotals& totals);
