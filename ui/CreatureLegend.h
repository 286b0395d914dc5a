#pragma once

#include "CreatureCensus.h"
#include "Graphics.h"

// The creatures in the order of the template table.
enum class Creature {
    Block, VHotDog, HHotDog, Cross, HBar, VBar,
    NEWidefish, SEWidefish, SWWidefish, NWWidefish,
    NELongfish, SELongfish, SWLongfish, NWLongfish,
    NEShortfish, SEShortfish, SWShortfish, NWShortfish,
};

const CreatureTemplate& TemplateOf(Creature creature);

// The legend picture of a creature, painted from its template at 4 pixels per cell: live cells
// in the creature's colour, everything else black.
TBitmap CreaturePicture(Creature creature);
