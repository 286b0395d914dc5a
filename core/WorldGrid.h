#pragma once

#include <array>
#include <cstdint>

// The world is a 100 x 100 torus. Grids are indexed [x][y]: x is the column from the left,
// y the row from the top, and the 100 cells of one column lie together in memory.
constexpr int WorldSize = 100;

using WorldGrid = std::array<std::array<std::int32_t, WorldSize>, WorldSize>;

// The kinds of reset; a pattern load is a reset to the pattern's cells.
enum ResetMode : int { ResetDead = 0, ResetAlive = 1, ResetRandom = 2, ResetRepeat = 3, ResetPattern = 4 };

// Every cell of every grid holds 0 (dead) or 1 (alive) at all times.
extern WorldGrid World;       // the current generation
extern WorldGrid NextWorld;   // the generation being computed; meaningless between iterations
extern WorldGrid SavedWorld;  // the world as it stood at the end of the last reset

// All dead: the pattern handed to the resets that take none.
extern const WorldGrid NoPattern;
