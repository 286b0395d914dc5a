#pragma once

#include "core/Creature.h"
#include "core/CreatureCensus.h"
#include "platform/Graphics.h"

// The legend picture of a creature, painted from its template at 4 pixels per cell: live cells
// in the creature's colour, everything else black.
TBitmap CreaturePicture(Creature creature);

// The colour of the live cell (i, j) of the creature's template in its legend picture: one colour a
// kind, whatever its orientation.
TColor LegendColour(Creature creature, int i, int j);
