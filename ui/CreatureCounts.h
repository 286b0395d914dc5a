#pragma once

#include "core/CreatureCensus.h"

// Writes the census totals into the count boxes, one for each creature.
void ShowCreatureCounts(const CreatureTotals& totals);
