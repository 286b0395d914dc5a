#pragma once

#include <array>
#include <cstdint>
#include <functional>

// A creature's template: its live cells inside a ring of dead cells one cell wide, stored row
// by row (cell (i, j) is Cells[j * Width + i]).
struct CreatureTemplate {
    const char* Name;
    int Width;
    int Height;
    const std::int32_t* Cells;
};

constexpr int CreatureKinds = 18;

// Block, VHotDog, HHotDog, Cross, HBar, VBar, then NE/SE/SW/NW of Widefish, Longfish, Shortfish.
extern const std::array<CreatureTemplate, CreatureKinds> CreatureTemplates;

// One total per template, in the table's order.
using CreatureTotals = std::array<std::int32_t, CreatureKinds>;

// Counts every exact match of every template over World. After each completed column of
// origins (x = 0..99) the running totals are handed to columnDone. Returns the final totals.
CreatureTotals CountCreatures(const std::function<void(const CreatureTotals&)>& columnDone = {});
