#pragma once

#include "core/Creature.h"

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

// One template per creature, at the creature's CreatureIndex.
extern const std::array<CreatureTemplate, CreatureKinds> CreatureTemplates;

const CreatureTemplate& TemplateOf(Creature creature);

// One total per creature, at the creature's CreatureIndex.
using CreatureTotals = std::array<std::int32_t, CreatureKinds>;

// Counts every exact match of every template over World. After each completed column of
// origins (x = 0..99) the running totals are handed to columnDone. Returns the final totals.
CreatureTotals CountCreatures(const std::function<void(const CreatureTotals&)>& columnDone = {});
