#pragma once

#include "core/WorldGrid.h"

#include <cstdint>

// The index a brought into 0..99 on the torus; defined for every a >= -100.
int WrapIndex(int a);

// Live cells among the eight around (x, y) in World; x and y in 0..99.
int CountNeighbours(int x, int y);

// Fills every cell of NextWorld from World by the rule B3/S23.
void ComputeNextGeneration();

// Copies each cell of NextWorld that differs from World into World and reports it to the
// world listener at once, in scan order, with the colour the births of this generation take.
// Either grid may have been written in any way since ComputeNextGeneration; the commit compares
// them as they are.
void CommitGeneration(std::uint32_t birthColour);

// Live cells in World, 0..10000.
int CountPopulation();

// Flips one cell of World; nothing else changes.
void ToggleCell(int x, int y);

// The value a reset of this kind gives cell (x, y). ResetRandom draws RandomBelow(2); ResetPattern
// takes the pattern's cell, which the other modes ignore.
int ResetCellValue(ResetMode mode, int x, int y, const WorldGrid& pattern = NoPattern);

// Sets every cell of World for the mode in scan order, reports each to the listener and copies
// it into SavedWorld.
void ResetCells(ResetMode mode, const WorldGrid& pattern = NoPattern);
