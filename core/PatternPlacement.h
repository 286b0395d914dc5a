#pragma once

#include "core/Pattern.h"
#include "core/WorldGrid.h"

// The world cell for the pattern's top-left corner: the one the pattern names, else the one that
// centres its box, ((100 - width) / 2, (100 - height) / 2).
PatternCell PatternCorner(const Pattern& pattern);

// A world holding the pattern's live cells at its corner, wrapped around the edges, and no others.
WorldGrid PatternWorld(const Pattern& pattern);
