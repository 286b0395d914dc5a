/*
 * Builds the sentences for screen readers from plain numbers and the creature table, without
 * touching controls.
 */
#include "ui/ScreenReaderTexts.h"

#include "core/WorldGrid.h"
#include "ui/CreatureDescriptor.h"

FocusGrid WorldFocusGrid() {
    // Readers say the grid's size themselves, from the grid.
    return {.Columns = WorldSize,
            .Rows = WorldSize,
            .Hint =
                "Arrows move, Control with an arrow moves ten, Home and End go to the row's ends, "
                "Space or Enter toggles the cell."};
}

std::string CountersText(std::int32_t iterations, std::int32_t population) {
    return "Iterations " + std::to_string(iterations) + ", population " + std::to_string(population);
}

std::string CensusText(const CreatureTotals& totals) {
    std::string found;
    // Goes in table order and skips zero counts. An empty text marks the first find: block 2 and
    // vertical bar 1 give "Counted: block 2", then ", vertical bar 1" is appended.
    for (const CreatureDescriptor& creature : CreatureDescriptors) {
        const auto count = totals[CreatureIndex(creature.Kind)];
        if (count == 0) continue;
        found += (found.empty() ? "Counted: " : ", ") + std::string(creature.Description) + " " + std::to_string(count);
    }
    return found.empty() ? "Counted: no creatures" : found;
}
