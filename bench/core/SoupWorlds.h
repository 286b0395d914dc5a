#pragma once

#include "core/WorldGrid.h"

// A reproducible random world with about half of its cells alive.
const WorldGrid& FreshSoup();

// The same soup after 1,000 generations, when most of it has settled.
const WorldGrid& EvolvedSoup();
