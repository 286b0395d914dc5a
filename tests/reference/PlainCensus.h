#pragma once

#include "core/CreatureCensus.h"

// The census done the obvious way, cell by cell over every window, as the reference that the
// tests and benchmarks hold the fast census to.

// Cells of the window at (x, y) on the torus that equal the template's cells.
int MatchTemplate(const CreatureTemplate& creature, int x, int y);

// Counts every exact match of every template over World with a plain scan of every origin.
CreatureTotals CountCreaturesPlain();
